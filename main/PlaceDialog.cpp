#include "PlaceDialog.h"

#include "MessageBox.h"
#include "PlaceSettings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Degrees(double value)
{
    return QString::number(value, 'f', 4);
}

} // namespace

TPlaceDialog::TPlaceDialog(const sky::Place &current, QWidget *parent) : QDialog(parent), mPlace(current)
{
    setObjectName("PlaceDialog");
    setWindowTitle("place");
    Filter = new QLineEdit;
    Filter->setObjectName("Filter");
    Filter->setPlaceholderText("search a city or time zone");
    Filter->setAccessibleName("search a city or time zone");
    Cities = new QListWidget;
    Cities->setObjectName("Cities");
    Cities->setAccessibleName("cities");
    for (const sky::Place &place : ZonePlaces()) {
        auto *item =
            new QListWidgetItem(QString::fromStdString(place.city) + " (" + QString::fromStdString(place.zone) + ")  " +
                                DescribePlace({"", "", place.latitude, place.longitude}));
        item->setData(Qt::UserRole, QString::fromStdString(place.zone));
        Cities->addItem(item);
    }
    Latitude = new QLineEdit;
    Latitude->setObjectName("Latitude");
    Longitude = new QLineEdit;
    Longitude->setObjectName("Longitude");
    mReading = new QLabel;
    mReading->setObjectName("Reading");

    auto *fields = new QFormLayout;
    fields->addRow("latitude (degrees, north positive)", Latitude);
    fields->addRow("longitude (degrees, east positive)", Longitude);
    fields->addRow("", mReading);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *defaultPlace = buttons->addButton("default place", QDialogButtonBox::ResetRole);
    defaultPlace->setObjectName("DefaultPlace");
    connect(buttons, &QDialogButtonBox::accepted, this, &TPlaceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPlaceDialog::reject);
    connect(defaultPlace, &QPushButton::clicked, this, [this] { ShowPlace(DefaultPlace()); });
    connect(Filter, &QLineEdit::textChanged, this, &TPlaceDialog::FilterCities);
    connect(Cities, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (const sky::Place *place =
                item ? sky::FindPlace(ZonePlaces(), item->data(Qt::UserRole).toString().toStdString()) : nullptr)
            ShowPlace(*place);
    });
    connect(Latitude, &QLineEdit::textChanged, this, &TPlaceDialog::ShowCoordinates);
    connect(Longitude, &QLineEdit::textChanged, this, &TPlaceDialog::ShowCoordinates);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Filter);
    layout->addWidget(Cities);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    ShowPlace(current);
    resize(520, 480);
}

void TPlaceDialog::ShowPlace(const sky::Place &place)
{
    Latitude->setText(Degrees(place.latitude));
    Longitude->setText(Degrees(place.longitude));
    // After the fields, whose edits clear a city typed over.
    mPlace = place;
}

void TPlaceDialog::FilterCities(const QString &text)
{
    for (int row = 0; row < Cities->count(); ++row)
        Cities->item(row)->setHidden(!Cities->item(row)->text().contains(text.trimmed(), Qt::CaseInsensitive));
}

// Reads the fields back as the compass says them, so that a sign slip shows.
void TPlaceDialog::ShowCoordinates()
{
    const auto latitude = sky::ParseCoordinate(Latitude->text().toStdString(), sky::Axis::Latitude);
    const auto longitude = sky::ParseCoordinate(Longitude->text().toStdString(), sky::Axis::Longitude);
    if (latitude && longitude)
        mReading->setText(QString::fromStdString(sky::FormatCoordinate(*latitude, sky::Axis::Latitude) + "  " +
                                                 sky::FormatCoordinate(*longitude, sky::Axis::Longitude)));
    else
        mReading->setText("not a place yet");
    // A coordinate typed by hand no longer is the city's.
    if (!latitude || !longitude || *latitude != mPlace.latitude || *longitude != mPlace.longitude)
        mPlace.city.clear();
}

void TPlaceDialog::accept()
{
    const auto latitude = sky::ParseCoordinate(Latitude->text().toStdString(), sky::Axis::Latitude);
    const auto longitude = sky::ParseCoordinate(Longitude->text().toStdString(), sky::Axis::Longitude);
    if (!latitude || !longitude) {
        const sky::Axis axis = latitude ? sky::Axis::Longitude : sky::Axis::Latitude;
        const QString text = (latitude ? Longitude : Latitude)->text();
        TMessageBox box(
            QMessageBox::Warning, "place",
            QStringLiteral("\"%1\" is not %2.").arg(text, QString::fromStdString(sky::CoordinateRule(axis))), screen());
        box.setObjectName("PlaceError");
        box.exec();
        return;
    }
    mPlace.latitude = *latitude;
    mPlace.longitude = *longitude;
    QDialog::accept();
}
