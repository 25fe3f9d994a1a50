// "what is up": a window listing the stars (magnitude 4.5 and brighter) and
// the constellations above the horizon at the moment the chart shows, with
// the columns of the command line's list, sortable and filtered by a text.
// Selecting a star reports it, so the chart can mark it.
#pragma once

#include "Catalogue.h"

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>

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
    };

    using QAbstractTableModel::QAbstractTableModel;
    // What is up at `latitude` and local sidereal time `lst` (hours).
    void Fill(const sky::Catalogue &catalogue, double latitude, double lst);
    const Row &At(int row) const { return mRows[std::size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> mRows;
};

class TSkyList : public QWidget
{
    Q_OBJECT

public:
    explicit TSkyList(QWidget *parent = nullptr);

    // Lists what is up; a selected star or constellation that is still up
    // stays selected.
    void Fill(const sky::Catalogue &catalogue, double latitude, double lst);
    // The star of the selected row, or null.
    const sky::Star *SelectedStar() const;

    QLineEdit *Filter;
    QTableView *Table;
    TSkyListModel *Model;
    QSortFilterProxyModel *Sorted;

signals:
    void StarSelected(const sky::Star *star);

private:
    void SelectionChanged();
};
