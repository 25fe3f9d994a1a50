// The "place" dialog: a search of the gazetteer's cities and towns (the
// largest while nothing is typed), fields for the latitude and longitude,
// and the default place offered back.
// It is accepted only with a place the user chose: a city of the list, the
// default place or coordinates typed in.
#pragma once

#include "Places.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class TPlaceDialog : public QDialog
{
    Q_OBJECT

public:
    TPlaceDialog(const sky::Place &current, QWidget *parent = nullptr);

    // The place chosen, once the dialog has been accepted.
    const sky::Place &Place() const { return mPlace; }

    QLineEdit *Filter;
    QListWidget *Cities;
    QLineEdit *Latitude;
    QLineEdit *Longitude;

    // OK, and Enter in a field: takes the place chosen. With none chosen
    // yet it takes the search's match (as Enter in the search does), and
    // with no search either it closes as Cancel does. Bad coordinates and a
    // search that matches nothing say why and keep the dialog open.
    void accept() override;

protected:
    // In the search, Enter takes its match, and Up, Down, Page Up and Page
    // Down move through the cities it shows.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowPlace(const sky::Place &place);
    void ChooseCity(const QListWidgetItem *item);
    void FilterCities(const QString &text);
    void ShowCoordinates();
    // The selected city if the search shows it, else the first it shows,
    // chosen; false, having said so, when it shows none.
    bool TakeMatch();
    void Warn(const QString &text);

    sky::Place mPlace;
    // The place the dialog opened on, shown again when a search is cleared
    // before anything was chosen.
    sky::Place mOpenedOn;
    // The places the list shows, row by row.
    std::vector<sky::Place> mShown;
    QLabel *mReading;
    bool mChosen = false;
    bool mShowing = false;
};
