// The "place" dialog: a searchable list of the time-zone table's cities,
// fields for the latitude and longitude, and the default place offered back.
#pragma once

#include "Places.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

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

    // OK: takes the fields; bad ones say why and keep the dialog open.
    void accept() override;

private:
    void ShowPlace(const sky::Place &place);
    void FilterCities(const QString &text);
    void ShowCoordinates();

    sky::Place mPlace;
    QLabel *mReading;
};
