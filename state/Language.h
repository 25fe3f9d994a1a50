// The languages the program speaks: which one a run uses (chosen, kept or
// the system's), its translations installed, and the locale that writes its
// dates, times and numbers.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The program's languages as their translation files name them: "en" (the
// source texts) first, then "de", "fr", "es", "ru", "ja", "zh_CN".
const QStringList &Languages();

// A language's own name for itself ("Deutsch"), for choosing it.
QString LanguageName(const QString &language);

// One of Languages() for `text` as a person or a setting gives it ("de",
// "de_CH", "zh-Hans-CN", "fr.UTF-8"), or nothing.
QString ReadLanguage(const QString &text);

// The language a run speaks: `chosen` (--language, or the kept choice) when
// it is one of ours, else the first of the system's languages (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) that is, else English.
QString RunLanguage(const QString &chosen);

// Installs the program's and Qt's own translations of `language` on the
// running application (again after a new QCoreApplication) and makes its
// locale the default. English installs none and leaves the locale as it is,
// so that an English or C run is the source texts and formats. Qt's
// translations are taken from the system's Qt when they are there.
void InstallLanguage(const QString &language);

// The language installed last ("en" before any).
QString InstalledLanguage();

// The months of the chart's date ring in capitals, in the installed
// language; none (the chart's own) in English.
QStringList DateRingMonths();

// The locale dates, times and numbers are told in: the installed language's
// (the system's own when it speaks that language, so that de_CH stays
// Swiss), else the C locale's English, which the source texts are written in.
QLocale TextLocale();

// Dates and times as the installed language writes them. In English the
// source's own formats (`english`, a QDate or QDateTime format such as
// "ddd d MMM yyyy HH:mm"); in another language its locale's short date with
// the whole year, after the short day name where `english` has one, and its
// short time.
QString DateText(const QDate &date, const QString &english);
QString DateTimeText(const QDateTime &when, const QString &english);
// "21:00", or as the language's clock reads it.
QString TimeText(const QTime &time);
