/*
 * Puts the chart into words and hands them to screen readers through Qt's accessibility
 * interfaces. ChartAccessibleFactory picks the interface by widget; the chart's and the slider's
 * both take their value text from MomentInWords, so the two agree. The chart's children are built
 * from WhatIsUpInWords when first asked for, registered with Qt, and kept until the moment's text
 * changes or the chart's interface goes. The interfaces hold plain pointers to the form, which has
 * to outlive them.
 */
#include "ChartAccessible.h"

#include "DayOfSky.h"
#include "Language.h"
#include "Observer.h"
#include "PlaceSettings.h"
#include "SkyWords.h"
#include "quorvel1.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QSlider>

#include <cmath>
#include <unordered_map>

namespace {

// Looks up at run time a text that QT_TRANSLATE_NOOP only marked for translation. The context must
// match the one in the marking, or the lookup finds nothing and the English text comes back.
QString Said(const char *text)
{
    return QCoreApplication::translate("ChartAccessible", text);
}

// The hour mark a date is read against: the evening's.
constexpr double kReadingHour = -3; // 9PM
// The stars named: the brightest of those with a proper name.
constexpr double kFaintestNamed = 1.5;
constexpr std::size_t kStarsNamed = 8;

// One thing that is up, as a leaf under the chart.
class TUpAccessible : public QAccessibleInterface
{
public:
    TUpAccessible(QAccessibleInterface *chart, QString said) : mChart(chart), mSaid(std::move(said)) {}
    bool isValid() const override { return mChart->isValid(); }
    // No QObject stands behind a leaf, so Qt cannot find its interface through one; it is reached
    // by the id it was registered under.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return mChart->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return mChart; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? mSaid : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    // A leaf has no place of its own on screen, so it reports the whole chart's rectangle.
    QRect rect() const override { return mChart->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    // Not owned. The chart's interface deletes its leaves in its destructor, so this pointer stays
    // good as long as the leaf exists.
    QAccessibleInterface *mChart;
    QString mSaid;
};

class TChartAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    TChartAccessible(QWidget *chart, const TForm1 *form) : QAccessibleWidget(chart, QAccessible::Chart), mForm(form) {}
    ~TChartAccessible() override { Forget(); }

    // The cast picks the value base before the pointer turns into void *. With two base classes
    // their addresses differ, and returning plain this would have the caller use the wrong one.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return MomentInWords(*mForm);
        return QAccessibleWidget::text(t);
    }

    // What is up, worked out when first asked for at a turn.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QAccessible::Id> &children = Children();
        return index >= 0 && index < int(children.size()) ? QAccessible::accessibleInterface(children[index]) : nullptr;
    }
    // Compares interface pointers, which works because Qt gives back the same registered object
    // for an id each time. A leaf from an earlier moment is no longer in the list and gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QAccessible::Id> &children = Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (QAccessible::accessibleInterface(children[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QVariant currentValue() const override { return double(mForm->TimeAngle()); }
    void setCurrentValue(const QVariant &) override {} // turned by the button and the slider
    QVariant maximumValue() const override { return 360.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    // Brings the list up to date before handing it out, so counts, indexes and children all speak
    // of the same moment. The key is the text of the moment joined to ReadBack: while neither
    // changes, the ids stay the same and a screen reader can keep its place. The reference is good
    // only until a later call rebuilds the list.
    const std::vector<QAccessible::Id> &Children() const
    {
        const QString moment = MomentInWords(*mForm) + mForm->ReadBack();
        if (moment != mMomentOfChildren) {
            // Comes before the new key is stored, since Forget clears the key as well.
            Forget();
            mMomentOfChildren = moment;
            auto *self = const_cast<TChartAccessible *>(this);
            for (const QString &said : WhatIsUpInWords(*mForm))
                mChildren.push_back(QAccessible::registerAccessibleInterface(new TUpAccessible(self, said)));
        }
        return mChildren;
    }
    // Registration handed the leaves to Qt, so deleting by id both unregisters and destroys them.
    // With the key cleared too, the next call to Children builds afresh.
    void Forget() const
    {
        for (QAccessible::Id id : mChildren)
            QAccessible::deleteAccessibleInterface(id);
        mChildren.clear();
        mMomentOfChildren.clear();
    }

    const TForm1 *mForm;
    mutable std::vector<QAccessible::Id> mChildren;
    mutable QString mMomentOfChildren;
};

// The slider says its value as the chart's date and hour, not a number.
class TSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    TSliderAccessible(QSlider *slider, const TForm1 *form)
        : QAccessibleWidget(slider, QAccessible::Slider), mSlider(slider), mForm(form)
    {
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return MomentInWords(*mForm);
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return mSlider->value(); }
    // Goes through the slider itself, which holds the value within its range and signals the
    // change as it would for a user's move.
    void setCurrentValue(const QVariant &value) override { mSlider->setValue(value.toInt()); }
    QVariant maximumValue() const override { return mSlider->maximum(); }
    QVariant minimumValue() const override { return mSlider->minimum(); }
    QVariant minimumStepSize() const override { return mSlider->singleStep(); }

private:
    QSlider *mSlider;
    const TForm1 *mForm;
};

} // namespace

QString HeightAndDirection(double altitude, double azimuth)
{
    if (altitude >= 80)
        return QCoreApplication::translate("ChartAccessible", "overhead");
    // Where, with its preposition, for the language to join to how high.
    static const char *const directions[] = {QT_TRANSLATE_NOOP("ChartAccessible", "in the north"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the north-east"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the east"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the south-east"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the south"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the south-west"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the west"),
                                             QT_TRANSLATE_NOOP("ChartAccessible", "in the north-west")};
    // Rounds to the nearest of eight 45-degree sectors, counted from north through east. An
    // azimuth of 350 gives 7.8, rounded to 8, and the remainder brings it back to 0, north; 130
    // gives 2.9, so 3, south-east. The azimuth must not be negative, as the remainder would then
    // be no valid index.
    const QString direction = Said(directions[int(std::lround(azimuth / 45)) % 8]);
    //: How high a star or planet stands, then where: "low in the south-east".
    return (altitude < 20   ? QCoreApplication::translate("ChartAccessible", "low %1")
            : altitude < 50 ? QCoreApplication::translate("ChartAccessible", "halfway up %1")
                            : QCoreApplication::translate("ChartAccessible", "high %1"))
        .arg(direction);
}

QString MomentInWords(const TForm1 &form)
{
    const TSkyState &state = *form.SkyState1;
    const QString chosen = state.Chosen();
    if (state.Instant())
        return chosen;
    // The ring is the mean year's: read it on a year of 365 days.
    const double day = sky::DayOfYearAtHour(double(form.TimeAngle()), kReadingHour);
    // Day 1 is 1 January, hence the minus one: a day of 46.4 is floored to 46, and 45 days on is
    // 15 February. 2025 serves as a year without a 29 February, and the cap of 364 keeps the last
    // day at 31 December.
    const QDate date = QDate(2025, 1, 1).addDays(std::min(364, int(std::floor(day)) - 1));
    //: The day and month a screen reader says for a turn of the chart, as a date format ("15 February").
    const QString dayAndMonth = TextLocale().toString(date, QCoreApplication::translate("ChartAccessible", "d MMMM"));
    //: The date against the chart's 9PM mark: "15 February, 9 PM".
    const QString said = QCoreApplication::translate("ChartAccessible", "%1, 9 PM").arg(dayAndMonth);
    //: The date and hour, then the place chosen: "15 February, 9 PM at Berlin".
    return chosen.isEmpty() ? said : QCoreApplication::translate("ChartAccessible", "%1 at %2").arg(said, chosen);
}

QStringList WhatIsUpInWords(const TForm1 &form)
{
    QStringList said;
    // Without a moment's sky there are no places for the bodies, and the list holds stars alone.
    if (const TMomentSky *moment = form.SkyState1->MomentSky())
        for (const sky::Body body : sky::kBodies) {
            const sky::Horizontal &at = moment->Of(body).at;
            // The two a naked eye cannot see are left out.
            if (at.altitude > 0 && body != sky::Body::Uranus && body != sky::Body::Neptune)
                //: What is up and where: "Jupiter, high in the south".
                said << QCoreApplication::translate("ChartAccessible", "%1, %2")
                            .arg(BodyText(body), HeightAndDirection(at.altitude, at.azimuth));
        }
    const sky::Catalogue &catalogue = sky::BuiltInCatalogue();
    std::size_t named = 0;
    for (const sky::VisibleStar &up :
         sky::StarsAboveHorizon(catalogue, form.SkyState1->Place().latitude,
                                form.SkyState1->SiderealTimeOf(form.TimeAngle()), kFaintestNamed)) {
        if (up.star->name.empty())
            continue;
        // The count goes up after the comparison, so eight names are said and the ninth ends the
        // loop. Stars without a name were passed over above and use up none of the eight. Nothing
        // is sorted here: the order is the one StarsAboveHorizon gives.
        if (named++ == kStarsNamed)
            break;
        said << QCoreApplication::translate("ChartAccessible", "%1, %2")
                    .arg(StarText(catalogue, *up.star), HeightAndDirection(up.at.altitude, up.at.azimuth));
    }
    return said;
}

QAccessibleInterface *ChartAccessibleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // The marks and the title are texts, drawn.
    if (qobject_cast<TLabel *>(widget))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    // The form is found as the widget's top-level window, so widgets in other windows, and objects
    // that are no widgets, end with null, which leaves them to Qt's other factories.
    const auto *form = widget ? qobject_cast<const TForm1 *>(widget->window()) : nullptr;
    if (!form)
        return nullptr;
    if (widget == form->RotateImage1)
        return new TChartAccessible(widget, form);
    if (widget == form->TrackBar1)
        return new TSliderAccessible(form->TrackBar1, form);
    return nullptr;
}
