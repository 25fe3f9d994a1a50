/*
 * Lists the stars, constellations and other bodies in the sky as a table that can be sorted and
 * filtered, and reports the row selected. TSkyList::Fill keeps its inputs and passes them to the
 * model, which works out a position for each star and constellation it lists; the proxy between
 * model and table sorts and filters. Typing a filter refills the model from the kept inputs, so
 * that things below the horizon are found too. Selections are in the proxy's rows and must be
 * mapped to the model's before a row is read.
 */
#include "SkyList.h"

#include "Language.h"
#include "Observer.h"
#include "SkyWords.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The faintest star listed.
constexpr double kFaintest = 4.5;
// Constellations have no magnitude; they sort after the faintest star.
constexpr double kConstellationMagnitude = 99;

// Decimal digits and their superscripts ("\u03b1\u00b2 Librae").
bool IsDigit(QChar c)
{
    return c.digitValue() >= 0;
}

// Sorts names in natural order, everything else by the sort role's value.
class TSkyListSort : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        if (left.column() != TSkyListModel::Name)
            return QSortFilterProxyModel::lessThan(left, right);
        return NaturalCompare(left.data(sortRole()).toString(), right.data(sortRole()).toString()) < 0;
    }
};

} // namespace

// Compares character by character, but takes a run of digits as one number. For "Star 9" and "Star
// 10" the letters match, then the runs have one and two digits, so the result is -1 where plain
// text order would put "10" first. No number is computed, so long runs cannot overflow.
int NaturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // The runs' values: without leading zeros, the longer is larger.
            while (i + 1 < a.size() && a[i].digitValue() == 0 && IsDigit(a[i + 1]))
                ++i;
            // Stops at the last digit of the run, so "0" or "000" still leaves one digit to
            // compare.
            while (j + 1 < b.size() && b[j].digitValue() == 0 && IsDigit(b[j + 1]))
                ++j;
            qsizetype endA = i, endB = j;
            while (endA < a.size() && IsDigit(a[endA]))
                ++endA;
            while (endB < b.size() && IsDigit(b[endB]))
                ++endB;
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            // Runs of equal length are decided by their first differing digit. Values are
            // compared, not characters, so "2" and its superscript are equal here.
            for (; i < endA; ++i, ++j)
                if (a[i].digitValue() != b[j].digitValue())
                    return a[i].digitValue() < b[j].digitValue() ? -1 : 1;
            // Both positions now stand just past their runs.
            continue;
        }
        if (const int order = a.sliced(i, 1).compare(b.sliced(j, 1), Qt::CaseInsensitive))
            return order;
        ++i;
        ++j;
    }
    // One text is used up: the one with something left sorts after it, as "Leo" comes before "Leo
    // Minor".
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j ? -1 : 1;
    // Texts equal so far may still differ in case, leading zeros or superscripts. The plain
    // comparison gives them a fixed order, and 0 is left for identical texts.
    return a.compare(b);
}

// Rebuilds the rows from nothing. They keep pointers to the catalogue's stars and constellations,
// so the catalogue must outlive them; ofDate is used during the call alone and may be null.
void TSkyListModel::Fill(const sky::Catalogue &catalogue, double latitude, double lst, const sky::SkyOfDate *ofDate,
                         const std::vector<Row> &bodies, bool below)
{
    beginResetModel();
    mRows.clear();
    // Places of date once a moment is set, else mean places at the turn's
    // sidereal time.
    const sky::StarPlacement at = [ofDate, latitude, lst](double rightAscension, double declination) {
        // The same function places what is up and what is down, so both parts of the list agree on
        // the horizon.
        return ofDate ? ofDate->StarAt(rightAscension, declination)
                      : sky::HorizontalPosition(rightAscension, declination, lst, latitude);
    };
    const std::vector<sky::VisibleStar> stars = sky::StarsAboveHorizon(catalogue, at, kFaintest);
    for (const sky::VisibleStar &visible : stars) {
        const sky::Star &star = *visible.star;
        mRows.push_back({&star, StarText(catalogue, star), StarSearchText(catalogue, star), star.magnitude,
                         visible.at.altitude, visible.at.azimuth});
    }
    const std::vector<sky::VisibleConstellation> constellations = sky::ConstellationsAboveHorizon(catalogue, at);
    for (const sky::VisibleConstellation &visible : constellations) {
        const QString name = tr("%1 (constellation)").arg(ConstellationText(*visible.constellation));
        mRows.push_back({nullptr, name, name, kConstellationMagnitude, visible.at.altitude, visible.at.azimuth,
                         std::nullopt, true, visible.constellation});
    }
    // Bodies that are down, or marked searchedOnly, are left out unless the list takes in what is
    // below.
    for (const Row &body : bodies)
        if ((body.up && !body.searchedOnly) || below)
            mRows.push_back(body);
    if (below) {
        for (const sky::Star &star : catalogue.stars) {
            // Smaller magnitudes are brighter: 4.5 is still listed, 4.6 is not.
            if (star.magnitude > kFaintest)
                continue;
            const sky::Horizontal where = at(star.rightAscension, star.declination);
            if (where.altitude > 0)
                continue;
            mRows.push_back({&star, StarText(catalogue, star), StarSearchText(catalogue, star), star.magnitude,
                             where.altitude, where.azimuth, std::nullopt, false});
        }
        for (const sky::Constellation &constellation : catalogue.constellations) {
            const sky::Horizontal where = at(constellation.label.rightAscension, constellation.label.declination);
            if (where.altitude > 0)
                continue;
            const QString name = tr("%1 (constellation)").arg(ConstellationText(constellation));
            mRows.push_back({nullptr, name, name, kConstellationMagnitude, where.altitude, where.azimuth, std::nullopt,
                             false, &constellation});
        }
    }
    endResetModel();
}

int TSkyListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: the rows hang from the invalid root index, and a cell has no children.
    return parent.isValid() ? 0 : int(mRows.size());
}

int TSkyListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSkyListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Row &row = mRows[std::size_t(index.row())];
    // Answered whatever the column, because the proxy filters on column 0 unless told otherwise,
    // and the text to search is not the one shown there.
    if (role == SearchRole)
        return row.search;
    if (role == Qt::ToolTipRole)
        return Describe ? Describe(row) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    // Sorting gets the numbers themselves, so that -1.46 comes before 0.03 and 9.5 before 10.2;
    // display gets text in the language's number format.
    const bool sorting = role == SortRole;
    switch (index.column()) {
    case Hip:
        // Rows without a star show an empty cell and sort together as 0.
        if (sorting)
            return row.star ? row.star->hip : 0;
        return row.star ? QString::number(row.star->hip) : QString();
    case Name:
        return row.name;
    case Magnitude:
        if (sorting)
            return row.magnitude;
        // A deep-sky object whose magnitude is not a number shows an empty cell.
        if (row.deepSky)
            return std::isnan(row.deepSky->magnitude) ? QString()
                                                      : TextLocale().toString(row.deepSky->magnitude, 'f', 1);
        // The constellations' 99 serves sorting and is not shown.
        return row.star || row.body ? TextLocale().toString(row.magnitude, 'f', 2) : QString();
    case Altitude:
        return sorting ? QVariant(row.altitude) : QVariant(TextLocale().toString(row.altitude, 'f', 2));
    case Azimuth:
        return sorting ? QVariant(row.azimuth) : QVariant(TextLocale().toString(row.azimuth, 'f', 2));
    default:
        return {};
    }
}

QVariant TSkyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Looked up by column number, so the titles must stand in the order of the columns. They are
    // marked for translation here and translated when asked for.
    static const char *const titles[] = {QT_TR_NOOP("hip"), QT_TR_NOOP("name"), QT_TR_NOOP("magnitude"),
                                         QT_TR_NOOP("altitude"), QT_TR_NOOP("azimuth")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

// Qt::Window makes this a window of its own although it has a parent, which still owns it.
TSkyList::TSkyList(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("SkyList");
    setWindowTitle(tr("what is up"));
    // The chart's tooltips name its stars while the list has the keyboard.
    if (parent)
        parent->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    Model = new TSkyListModel(this);
    Sorted = new TSkyListSort(this);
    Sorted->setSourceModel(Model);
    Sorted->setSortRole(TSkyListModel::SortRole);
    Sorted->setFilterRole(TSkyListModel::SearchRole);
    Sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto *filterLabel = new QLabel(tr("&filter:"), this);
    Filter = new QLineEdit(this);
    Filter->setObjectName("Filter");
    Filter->setAccessibleName(tr("filter the list by name or constellation"));
    Filter->setClearButtonEnabled(true);
    // The clear button is Qt's own and unnamed: a screen reader hears what it does.
    for (QToolButton *clear : Filter->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("clear the filter"));
    Filter->installEventFilter(this);
    filterLabel->setBuddy(Filter);
    connect(Filter, &QLineEdit::textChanged, Sorted, &QSortFilterProxyModel::setFilterFixedString);

    Table = new QTableView(this);
    Table->setObjectName("Table");
    Table->setAccessibleName(tr("stars and constellations above the horizon"));
    Table->setModel(Sorted);
    Table->setSortingEnabled(true);
    // Ascending magnitude puts the brightest first.
    Table->sortByColumn(TSkyListModel::Magnitude, Qt::AscendingOrder);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(false);
    Table->verticalHeader()->hide();
    // Rows one line of text high, with two pixels above and below it.
    const int rowHeight = CellSize("Mg").height() + 4;
    Table->verticalHeader()->setMinimumSectionSize(rowHeight);
    Table->verticalHeader()->setDefaultSectionSize(rowHeight);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->horizontalHeader()->setSectionResizeMode(TSkyListModel::Name, QHeaderView::Stretch);
    // Must follow setModel, which gives the table a new selection model.
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSkyList::SelectionChanged);

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(Filter);
    layout->addLayout(filterRow);
    layout->addWidget(Table);
    Said = new QLabel(this);
    Said->setObjectName("Said");
    Said->setWordWrap(true);
    Said->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Said);
    setTabOrder(Filter, Table);
    // A name looked for is found whether it is up or not.
    connect(Filter, &QLineEdit::textChanged, this, [this](const QString &text) {
        // mBelow tells whether the last fill took in what is down. It equals "the text is empty"
        // just when a search has begun or been cleared, so further letters do not refill the list.
        // Before the first fill there is no catalogue to work from. The proxy's own connection was
        // made earlier, so the new filter is already in force.
        if (mSizedFor && text.isEmpty() == mBelow) {
            // A copy, because Fill replaces mOfDate and would destroy the value its own argument
            // points to.
            const std::optional<sky::SkyOfDate> ofDate = mOfDate;
            Fill(*mSizedFor, mLatitude, mLst, ofDate ? &*ofDate : nullptr, mBodies);
        }
    });
    resize(480, 420);
}

// Asks the table's style for the size of a cell with this text, so its margins and font count, and
// adds the pixel of the grid line.
QSize TSkyList::CellSize(const QString &text) const
{
    QStyleOptionViewItem option;
    option.initFrom(Table);
    option.widget = Table;
    option.font = Table->font();
    option.fontMetrics = Table->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const int grid = Table->showGrid() ? 1 : 0;
    return Table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), Table) + QSize(grid, grid);
}

// Measures the whole catalogue down to the faintest star listed, not the rows now shown, so the
// columns keep their widths as the sky turns.
void TSkyList::SizeColumns(const sky::Catalogue &catalogue)
{
    mSizedFor = &catalogue;
    // Numbers are as wide as their widest digit allows.
    const QFontMetrics metrics = Table->fontMetrics();
    // Finds the widest digit of the font, to stand for the others in the samples below.
    QChar digit = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c)
        if (metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(digit))
            digit = QChar(c);
    std::array<int, TSkyListModel::ColumnCount> widths{};
    const auto widen = [&](int column, const QString &text) {
        widths[column] = std::max(widths[column], CellSize(text).width());
    };
    qsizetype hipDigits = 1;
    for (const sky::Star &star : catalogue.stars)
        if (star.magnitude <= kFaintest) {
            widen(TSkyListModel::Name, StarText(catalogue, star));
            hipDigits = std::max(hipDigits, QString::number(star.hip).size());
        }
    for (const sky::Constellation &constellation : catalogue.constellations)
        widen(TSkyListModel::Name, TSkyListModel::tr("%1 (constellation)").arg(ConstellationText(constellation)));
    // If the longest number has six digits and 8 is the widest digit, this measures "888888"; the
    // magnitude is then measured as "-8.88" and the azimuth as "888.88".
    widen(TSkyListModel::Hip, QString(hipDigits, digit));
    widen(TSkyListModel::Magnitude, QStringLiteral("-%1.%1%1").arg(digit));
    widen(TSkyListModel::Altitude, QStringLiteral("%1%1.%1%1").arg(digit));
    widen(TSkyListModel::Azimuth, QStringLiteral("%1%1%1.%1%1").arg(digit));

    QHeaderView *header = Table->horizontalHeader();
    int total = 0;
    for (int column = 0; column < TSkyListModel::ColumnCount; ++column) {
        // The title may need more room than the cells.
        const int width = std::max(widths[column], header->sectionSizeHint(column));
        header->resizeSection(column, width);
        total += width;
    }
    // The window shows the whole table where the screen has room for it.
    const QMargins margins = layout()->contentsMargins();
    const int scrollBar = Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Table->verticalScrollBar());
    // The window is widened when needed but not narrowed, so a larger width the user gave it
    // stays.
    resize(std::max(width(), margins.left() + 2 * Table->frameWidth() + total + scrollBar + margins.right()), height());
}

void TSkyList::Fill(const sky::Catalogue &catalogue, double latitude, double lst, const sky::SkyOfDate *ofDate,
                    std::vector<TSkyListModel::Row> bodies)
{
    // Catalogues are told apart by address, so measuring is done once for the same one.
    if (mSizedFor != &catalogue)
        SizeColumns(catalogue);
    mLatitude = latitude;
    mLst = lst;
    // The list keeps its own copy for later refills, so the caller's object need not outlive the
    // call. It must not be the one held in mOfDate, which emplace destroys first.
    if (ofDate)
        mOfDate.emplace(*ofDate);
    else
        mOfDate.reset();
    mBodies = std::move(bodies);
    mBelow = !Filter->text().isEmpty();
    const QModelIndexList selected = Table->selectionModel()->selectedRows();
    // A copy of the row, since the model's rows are replaced below.
    std::optional<TSkyListModel::Row> kept;
    if (!selected.isEmpty())
        kept = Model->At(Sorted->mapToSource(selected.front()).row());
    {
        // The reset drops the selection and selectRow makes it again. Blocked, these two steps do
        // not reach SelectionChanged, whose listeners would see the star vanish and return.
        const QSignalBlocker quiet(Table->selectionModel());
        Model->Fill(catalogue, latitude, lst, mOfDate ? &*mOfDate : nullptr, mBodies, mBelow);
        // Rows without a star share a null pointer, so the name is needed to tell them apart.
        for (int row = 0; kept && row < Model->rowCount(); ++row)
            if (Model->At(row).star == kept->star && Model->At(row).name == kept->name) {
                Table->selectRow(Sorted->mapFromSource(Model->index(row, 0)).row());
                break;
            }
    }
    // Reported once, even if the same row is selected again, since its altitude and azimuth may
    // have changed.
    SelectionChanged();
}

const sky::Star *TSkyList::SelectedStar() const
{
    const QModelIndexList selected = Table->selectionModel()->selectedRows();
    // Null both when nothing is selected and when the row is not a star.
    return selected.isEmpty() ? nullptr : Model->At(Sorted->mapToSource(selected.front()).row()).star;
}

void TSkyList::SelectionChanged()
{
    const QModelIndexList selected = Table->selectionModel()->selectedRows();
    const TSkyListModel::Row *row =
        selected.isEmpty() ? nullptr : &Model->At(Sorted->mapToSource(selected.front()).row());
    Said->setText(row && Model->Describe ? Model->Describe(*row) : QString());
    // The pointer is null without a selection. Otherwise it points to the model's row, which the
    // next fill replaces, so a receiver must copy what it wants to keep.
    emit RowSelected(row);
    emit StarSelected(SelectedStar());
}

void TSkyList::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held goes on to the usual handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool TSkyList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Filter || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The table moves its selection while the focus stays in the filter, so typing can go on.
        QCoreApplication::sendEvent(Table, event);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Row 0 is the first as sorted and filtered. A selection already made is left alone, and
        // with no rows Enter does nothing.
        if (!Table->selectionModel()->hasSelection() && Sorted->rowCount() > 0)
            Table->selectRow(0);
        return true;
    default:
        return false;
    }
}
