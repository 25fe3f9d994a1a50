// "what is up": a window listing the stars (magnitude 4.5 and brighter) and
// the constellations above the horizon at the moment the chart shows, with
// the columns of the command line's list, sortable (names in natural order,
// "2 Lyncis" before "10 Tauri") and filtered by a text. Selecting a star, by
// the pointer or the arrow keys, reports it, so the chart can mark it.
#pragma once

#include "Catalogue.h"
#include "DeepSky.h"
#include "SolarSystem.h"

#include <QAbstractTableModel>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class TSkyListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Hip, Name, Magnitude, Altitude, Azimuth, ColumnCount };
    // Sorting by this role orders numbers as numbers; filtering by the other
    // finds a star by its name, designation or constellation.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int SearchRole = Qt::UserRole + 1;

    struct Row {
        const sky::Star *star; // null for a constellation
        QString name;
        QString search;
        double magnitude;
        double altitude;
        double azimuth;
        // The Sun, the Moon or a planet (star null).
        std::optional<sky::Body> body = std::nullopt;
        // Below the horizon: listed only while the filter looks for a name.
        bool up = true;
        // The constellation of a constellation's row.
        const sky::Constellation *constellation = nullptr;
        // The deep-sky object of its row.
        const sky::DeepSkyObject *deepSky = nullptr;
        // Listed only while the filter looks for a name, up or not.
        bool searchedOnly = false;
    };

    using QAbstractTableModel::QAbstractTableModel;
    // What is up at `latitude` and local sidereal time `lst` (hours).
    // With `ofDate`, altitudes and azimuths of date for its instant.
    // `bodies` are listed when up; with `below`, everything below the
    // horizon too.
    void Fill(const sky::Catalogue &catalogue, double latitude, double lst, const sky::SkyOfDate *ofDate = nullptr,
              const std::vector<Row> &bodies = {}, bool below = false);
    // What a row's tooltip says: where it stands and its day.
    std::function<QString(const Row &)> Describe;
    const Row &At(int row) const { return mRows[std::size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> mRows;
};

// Natural order: runs of digits compare by their value, the rest character
// by character, case aside. Negative, zero or positive as `a` sorts before,
// with or after `b`.
int NaturalCompare(QStringView a, QStringView b);

class TSkyList : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, belonging to `parent`, whose tooltips keep
    // showing while the list is the active window.
    explicit TSkyList(QWidget *parent = nullptr);

    // Lists what is up; a selected star or constellation that is still up
    // stays selected. The first fill sizes the columns to the widest text
    // each can show, so that they keep their widths as the list follows the
    // chart.
    // With `ofDate`, altitudes and azimuths of date for its instant.
    // The Sun, Moon and planets (up or not) are listed beside them once a
    // moment is set; while the filter holds a text, everything below the
    // horizon too, so that anything can be found by name.
    void Fill(const sky::Catalogue &catalogue, double latitude, double lst, const sky::SkyOfDate *ofDate = nullptr,
              std::vector<TSkyListModel::Row> bodies = {});
    // The star of the selected row, or null.
    const sky::Star *SelectedStar() const;

    QLineEdit *Filter;
    QTableView *Table;
    TSkyListModel *Model;
    QSortFilterProxyModel *Sorted;
    // Where the selected row stands, or when it rises next.
    QLabel *Said;

signals:
    void StarSelected(const sky::Star *star);
    // The selected row, or null; said before StarSelected.
    void RowSelected(const TSkyListModel::Row *row);

protected:
    // Escape closes the list.
    void keyPressEvent(QKeyEvent *event) override;
    // In the filter, Up, Down, Page Up and Page Down move the selection in
    // the table, and Enter selects its first row if none is.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SelectionChanged();
    void SizeColumns(const sky::Catalogue &catalogue);
    // The width and height of a cell showing `text`, its grid line included.
    QSize CellSize(const QString &text) const;

    const sky::Catalogue *mSizedFor = nullptr;
    // What was last listed, for the filter to list again.
    double mLatitude = 0, mLst = 0;
    std::optional<sky::SkyOfDate> mOfDate;
    std::vector<TSkyListModel::Row> mBodies;
    bool mBelow = false;
};
