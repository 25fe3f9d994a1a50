#include "SkyList.h"

#include "Observer.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace {

// Constellations have no magnitude; they sort after the faintest star.
constexpr double kConstellationMagnitude = 99;

} // namespace

void TSkyListModel::Fill(const sky::Catalogue &catalogue, double latitude, double lst)
{
    beginResetModel();
    mRows.clear();
    for (const sky::VisibleStar &visible : sky::StarsAboveHorizon(catalogue, latitude, lst, 4.5)) {
        const sky::Star &star = *visible.star;
        const sky::Constellation *constellation = sky::FindConstellation(catalogue, star.constellation);
        const QString name = QString::fromStdString(sky::StarName(catalogue, star));
        const QString search = name + ' ' + QString::fromStdString(sky::StarDesignation(catalogue, star)) + ' ' +
                               QString::fromStdString(constellation ? constellation->name : star.constellation);
        mRows.push_back({&star, name, search, star.magnitude, visible.at.altitude, visible.at.azimuth});
    }
    for (const sky::VisibleConstellation &visible : sky::ConstellationsAboveHorizon(catalogue, latitude, lst)) {
        const QString name = QString::fromStdString(visible.constellation->name) + " (constellation)";
        mRows.push_back({nullptr, name, name, kConstellationMagnitude, visible.at.altitude, visible.at.azimuth});
    }
    endResetModel();
}

int TSkyListModel::rowCount(const QModelIndex &parent) const
{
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
    if (role == SearchRole)
        return row.search;
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    const bool sorting = role == SortRole;
    switch (index.column()) {
    case Hip:
        if (sorting)
            return row.star ? row.star->hip : 0;
        return row.star ? QString::number(row.star->hip) : QString();
    case Name:
        return row.name;
    case Magnitude:
        if (sorting)
            return row.magnitude;
        return row.star ? QString::number(row.magnitude, 'f', 2) : QString();
    case Altitude:
        return sorting ? QVariant(row.altitude) : QVariant(QString::number(row.altitude, 'f', 2));
    case Azimuth:
        return sorting ? QVariant(row.azimuth) : QVariant(QString::number(row.azimuth, 'f', 2));
    default:
        return {};
    }
}

QVariant TSkyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {"hip", "name", "magnitude", "altitude", "azimuth"};
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}

TSkyList::TSkyList(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("SkyList");
    setWindowTitle("what is up");
    Model = new TSkyListModel(this);
    Sorted = new QSortFilterProxyModel(this);
    Sorted->setSourceModel(Model);
    Sorted->setSortRole(TSkyListModel::SortRole);
    Sorted->setFilterRole(TSkyListModel::SearchRole);
    Sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto *filterLabel = new QLabel("&filter:", this);
    Filter = new QLineEdit(this);
    Filter->setObjectName("Filter");
    Filter->setAccessibleName("filter the list by name or constellation");
    Filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(Filter);
    connect(Filter, &QLineEdit::textChanged, Sorted, &QSortFilterProxyModel::setFilterFixedString);

    Table = new QTableView(this);
    Table->setObjectName("Table");
    Table->setAccessibleName("stars and constellations above the horizon");
    Table->setModel(Sorted);
    Table->setSortingEnabled(true);
    Table->sortByColumn(TSkyListModel::Magnitude, Qt::AscendingOrder);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(TSkyListModel::Name, QHeaderView::Stretch);
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSkyList::SelectionChanged);

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(Filter);
    layout->addLayout(filterRow);
    layout->addWidget(Table);
    resize(480, 420);
}

void TSkyList::Fill(const sky::Catalogue &catalogue, double latitude, double lst)
{
    const QModelIndexList selected = Table->selectionModel()->selectedRows();
    std::optional<TSkyListModel::Row> kept;
    if (!selected.isEmpty())
        kept = Model->At(Sorted->mapToSource(selected.front()).row());
    {
        const QSignalBlocker quiet(Table->selectionModel());
        Model->Fill(catalogue, latitude, lst);
        for (int row = 0; kept && row < Model->rowCount(); ++row)
            if (Model->At(row).star == kept->star && Model->At(row).name == kept->name) {
                Table->selectRow(Sorted->mapFromSource(Model->index(row, 0)).row());
                break;
            }
    }
    SelectionChanged();
}

const sky::Star *TSkyList::SelectedStar() const
{
    const QModelIndexList selected = Table->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : Model->At(Sorted->mapToSource(selected.front()).row()).star;
}

void TSkyList::SelectionChanged()
{
    emit StarSelected(SelectedStar());
}
