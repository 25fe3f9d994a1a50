/*
 * Lets the user pick a place from a searched list, by coordinates or by taking the default, and
 * keeps the fields, the list and the place held in step. Typing in the search refills the list
 * through FilterCities, and ShowPlace puts a place into the fields and then into mPlace. Edits of
 * the fields come back through ShowCoordinates. Two flags steer this: mShowing marks field changes
 * made by the code itself, and mChosen records that the user has taken something. accept reads the
 * flag first and the fields last.
 */
#include "PlaceDialog.h"

#include "MessageBox.h"
#include "PlaceSettings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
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
    setWindowTitle(tr("place"));
    Filter = new QLineEdit;
    Filter->setObjectName("Filter");
    Filter->setPlaceholderText(tr("a city, town or time zone; Enter takes the first match"));
    Filter->setAccessibleName(tr("search a city, town or time zone"));
    Filter->installEventFilter(this);
    auto *filterLabel = new QLabel(tr("&search:"));
    filterLabel->setBuddy(Filter);
    Cities = new QListWidget;
    Cities->setObjectName("Cities");
    Cities->setAccessibleName(tr("cities"));
    auto *citiesLabel = new QLabel(tr("&cities:"));
    citiesLabel->setBuddy(Cities);
    Latitude = new QLineEdit;
    Latitude->setObjectName("Latitude");
    Longitude = new QLineEdit;
    Longitude->setObjectName("Longitude");
    mReading = new QLabel;
    mReading->setObjectName("Reading");

    auto *fields = new QFormLayout;
    fields->addRow(tr("l&atitude (degrees, north positive)"), Latitude);
    fields->addRow(tr("l&ongitude (degrees, east positive)"), Longitude);
    fields->addRow("", mReading);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *defaultPlace = buttons->addButton(tr("&default place"), QDialogButtonBox::ResetRole);
    defaultPlace->setObjectName("DefaultPlace");
    defaultPlace->setAutoDefault(false); // Enter stays OK after Alt+D
    connect(buttons, &QDialogButtonBox::accepted, this, &TPlaceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPlaceDialog::reject);
    // ShowPlace by itself does not count as a choice, so the flag is set here.
    connect(defaultPlace, &QPushButton::clicked, this, [this] {
        ShowPlace(DefaultPlace());
        mChosen = true;
    });
    connect(Filter, &QLineEdit::textChanged, this, &TPlaceDialog::FilterCities);
    // A city is chosen by selecting it (a click, the arrow keys), not by the
    // list merely taking the focus; Enter on the current one selects it.
    connect(Cities, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection sends this signal too, with nothing to choose.
        const QList<QListWidgetItem *> selected = Cities->selectedItems();
        if (!selected.isEmpty())
            ChooseCity(selected.front());
    });
    connect(Cities, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { Cities->setCurrentItem(item); });
    // The match a search highlights is chosen only when taken, so a click on
    // it chooses it too.
    connect(Cities, &QListWidget::itemClicked, this, &TPlaceDialog::ChooseCity);
    connect(Latitude, &QLineEdit::textChanged, this, &TPlaceDialog::ShowCoordinates);
    connect(Longitude, &QLineEdit::textChanged, this, &TPlaceDialog::ShowCoordinates);

    auto *search = new QHBoxLayout;
    search->addWidget(filterLabel);
    search->addWidget(Filter);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(citiesLabel);
    layout->addWidget(Cities);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setTabOrder(Filter, Cities);
    setTabOrder(Cities, Latitude);
    setTabOrder(Latitude, Longitude);
    setTabOrder(Longitude, buttons);
    Filter->setFocus();
    mOpenedOn = current;
    // The dialog is not visible yet, so this fills the list and leaves the fields alone; ShowPlace
    // then fills them without counting as a choice.
    FilterCities({});
    ShowPlace(current);
    resize(520, 480);
}

// The argument must not be mPlace itself: setting the fields runs ShowCoordinates, which can clear
// the city in mPlace before it would be copied.
void TPlaceDialog::ShowPlace(const sky::Place &place)
{
    // Tells ShowCoordinates, called by both setText calls, that these changes are not the user's
    // typing.
    mShowing = true;
    Latitude->setText(Degrees(place.latitude));
    Longitude->setText(Degrees(place.longitude));
    mShowing = false;
    // After the fields, whose edits clear a city typed over.
    mPlace = place;
}

void TPlaceDialog::ChooseCity(const QListWidgetItem *item)
{
    // Row numbers index mShown, which FilterCities fills in the same order as the list. An item
    // that is not in the list has row -1 and is ignored.
    const int row = Cities->row(item);
    if (row < 0 || std::size_t(row) >= mShown.size())
        return;
    ShowPlace(mShown[std::size_t(row)]);
    mChosen = true;
}

void TPlaceDialog::FilterCities(const QString &text)
{
    // Enough to scroll through; a longer name narrows the search.
    constexpr std::size_t kShownAtMost = 200;
    mShown = SearchPlaces(text, kShownAtMost);
    // Lasts to the end of the function. Without it, setCurrentRow below would report a selection,
    // and ChooseCity would take the highlighted match as the user's choice while they are still
    // typing.
    const QSignalBlocker quiet(Cities);
    Cities->clear();
    for (const sky::Place &place : mShown)
        Cities->addItem(place.city.empty() ? DescribePlace(place)
                                           : ListedPlace(place) + " (" + QString::fromStdString(place.zone) + ")  " +
                                                 DescribePlace({"", "", place.latitude, place.longitude}));
    // The row Enter takes in the search shows as it fills, and the fields
    // below show its place: what is shown is what Enter takes. A search
    // cleared before anything was chosen shows the place opened on again.
    if (!text.trimmed().isEmpty() && Cities->count() > 0) {
        Cities->setCurrentRow(0);
        ShowPlace(mShown.front());
    } else if (text.trimmed().isEmpty() && !mChosen && isVisible()) {
        ShowPlace(mOpenedOn);
    }
}

// Reads the fields back as the compass says them, so that a sign slip shows.
void TPlaceDialog::ShowCoordinates()
{
    const auto latitude = sky::ParseCoordinate(Latitude->text().toStdString(), sky::Axis::Latitude);
    const auto longitude = sky::ParseCoordinate(Longitude->text().toStdString(), sky::Axis::Longitude);
    if (latitude && longitude)
        mReading->setText(CoordinateText(*latitude, sky::Axis::Latitude) + "  " +
                          CoordinateText(*longitude, sky::Axis::Longitude));
    else
        mReading->setText(tr("not a place yet"));
    // Even half-typed text such as "52." counts as a choice, so accept goes on to check the fields
    // instead of closing as Cancel does.
    if (!mShowing)
        mChosen = true;
    // A coordinate typed by hand no longer is the city's.
    if (Latitude->text() != Degrees(mPlace.latitude) || Longitude->text() != Degrees(mPlace.longitude)) {
        // The texts are compared, not the numbers: a city at 52.52437 shows "52.5244" and keeps
        // its name while the field reads so. Once cleared, the name does not come back by retyping
        // the digits.
        mPlace.city.clear();
        mPlace.country.clear();
    }
}

bool TPlaceDialog::TakeMatch()
{
    QListWidgetItem *match = nullptr;
    for (QListWidgetItem *item : Cities->selectedItems())
        if (!item->isHidden())
            match = item;
    for (int row = 0; row < Cities->count() && !match; ++row)
        if (!Cities->item(row)->isHidden())
            match = Cities->item(row);
    if (!match) {
        // With similar names to offer, the message suggests them; without, it just states what can
        // be typed.
        const QString typed = Filter->text().trimmed(), near = SuggestPlaces(typed);
        Warn(near.isEmpty() ? tr("No city, town or time zone matches \"%1\": type %2.").arg(typed, NamedPlaceRule())
                            : tr("No city, town or time zone matches \"%1\": did you mean %2? Else type %3.")
                                  .arg(typed, near, NamedPlaceRule()));
        return false;
    }
    // A match FilterCities has already highlighted is the current item, so this sends no selection
    // signal; hence the direct call of ChooseCity below.
    Cities->setCurrentItem(match);
    Cities->scrollToItem(match);
    ChooseCity(match);
    return true;
}

bool TPlaceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Filter || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An empty search goes straight to accept, which decides whether there is a choice. After
        // TakeMatch mChosen is set, so accept does not search again. Returning true keeps the key
        // from the dialog, whose OK button would answer it as well.
        if (Filter->text().trimmed().isEmpty() || TakeMatch())
            accept();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The list moves its selection, which chooses the city, while the focus stays in the
        // search.
        QCoreApplication::sendEvent(Cities, event);
        return true;
    default:
        return false;
    }
}

void TPlaceDialog::Warn(const QString &text)
{
    TMessageBox box(QMessageBox::Warning, tr("place"), text, this);
    box.setObjectName("PlaceError");
    box.exec();
}

void TPlaceDialog::accept()
{
    // The order matters: a typed search is tried before the test below, which would otherwise
    // close the dialog as if cancelled. When nothing matches, TakeMatch has already said so.
    if (!mChosen && !Filter->text().trimmed().isEmpty() && !TakeMatch())
        return;
    if (!mChosen) {
        reject();
        return;
    }
    const auto latitude = sky::ParseCoordinate(Latitude->text().toStdString(), sky::Axis::Latitude);
    const auto longitude = sky::ParseCoordinate(Longitude->text().toStdString(), sky::Axis::Longitude);
    if (!latitude || !longitude) {
        // With both fields bad, the latitude is the one named.
        const sky::Axis axis = latitude ? sky::Axis::Longitude : sky::Axis::Latitude;
        const QString text = (latitude ? Longitude : Latitude)->text();
        Warn(tr("\"%1\" is not %2.").arg(text, CoordinateRuleText(axis)));
        return;
    }
    // Fields as shown keep the place's own degrees, not the four decimals
    // shown: the default place stays the default place.
    if (Latitude->text() != Degrees(mPlace.latitude))
        mPlace.latitude = *latitude;
    // For example, 13.41053 is shown as "13.4105" and stays 13.41053 if untouched, while typing
    // "13.4" makes it 13.4.
    if (Longitude->text() != Degrees(mPlace.longitude))
        mPlace.longitude = *longitude;
    QDialog::accept();
}
