/*
 * Keeps one process-wide record of the installed language and its translators, and derives the
 * locale for dates, times and numbers from it. ReadLanguage reduces a tag to a supported code,
 * RunLanguage picks one for the run, and InstallLanguage records it and loads its texts. The date
 * and time functions read that record at each call and take a separate path for English, which
 * uses the C locale.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Owns the translators: QCoreApplication only refers to an installed one, so they must live as
// long as they are in use.
struct TInstalled {
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> program, qt;
};

TInstalled &Installed()
{
    static TInstalled installed;
    return installed;
}

} // namespace

const QStringList &Languages()
{
    static const QStringList languages = {QStringLiteral("en"),   QStringLiteral("de"), QStringLiteral("fr"),
                                          QStringLiteral("es"),   QStringLiteral("ru"), QStringLiteral("ja"),
                                          QStringLiteral("zh_CN")};
    return languages;
}

QString LanguageName(const QString &language)
{
    // Qt's native name for this locale is "American English", hence the fixed text.
    if (language == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(language);
    const QString name = locale.nativeLanguageName();
    // Many languages write their own name in lower case: "français" becomes "Français". A locale
    // without a native name shows its code.
    return name.isEmpty() ? language : name.left(1).toUpper() + name.mid(1);
}

QString ReadLanguage(const QString &text)
{
    // "zh-Hans-CN", "de_CH.UTF-8@euro": the language, then the script or
    // country, in either separator.
    QString tag = text.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // One separator is enough for the splits below: "de_CH.UTF-8@euro" has become "de_CH" and
    // gives "de".
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString code = tag.section(QLatin1Char('_'), 0, 0).toLower();
    if (code == QLatin1String("zh")) {
        // Simplified Chinese: China, Singapore or the Hans script.
        const QString rest = tag.section(QLatin1Char('_'), 1).toLower();
        // "zh", "zh_CN" and "zh_Hans_SG" give zh_CN; "zh_TW" gives nothing, so the caller goes on
        // to its next choice.
        return rest.isEmpty() || rest.contains(QLatin1String("hans")) || rest == QLatin1String("cn") ||
                       rest == QLatin1String("sg")
                   ? QStringLiteral("zh_CN")
                   : QString();
    }
    return code != QLatin1String("zh_cn") && Languages().contains(code) ? code : QString();
}

QString RunLanguage(const QString &chosen)
{
    // An empty or unsupported choice falls through to the system's languages, tried in their order
    // of preference.
    if (const QString language = ReadLanguage(chosen); !language.isEmpty())
        return language;
    // The C and POSIX locales read as English.
    for (const QString &wanted : QLocale::system().uiLanguages())
        if (const QString language = ReadLanguage(wanted); !language.isEmpty())
            return language;
    return QStringLiteral("en");
}

void InstallLanguage(const QString &language)
{
    TInstalled &installed = Installed();
    // The previous pair is removed before anything is loaded, so changing language leaves no older
    // texts behind, and a change to English needs nothing more.
    for (auto *translator : {&installed.program, &installed.qt})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    // Set before the locale is made the default at the end, because TextLocale reads it. An
    // unsupported code becomes English.
    installed.language = Languages().contains(language) ? language : QStringLiteral("en");
    if (installed.language == QLatin1String("en"))
        return;
    installed.program = std::make_unique<QTranslator>();
    // A translator whose file does not load is kept but not installed; its texts stay as in the
    // source.
    if (installed.program->load(QStringLiteral(":/i18n/quorvel_%1.qm").arg(installed.language)))
        QCoreApplication::installTranslator(installed.program.get());
    // Qt's own texts (standard buttons, the print and file dialogs), when
    // the system has them; without them those stay in English.
    installed.qt = std::make_unique<QTranslator>();
    if (installed.qt->load(QStringLiteral("qtbase_%1").arg(installed.language),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(installed.qt.get());
    QLocale::setDefault(TextLocale());
}

QString InstalledLanguage()
{
    return Installed().language;
}

QStringList DateRingMonths()
{
    if (InstalledLanguage() == QLatin1String("en"))
        return {};
    QStringList months;
    const QLocale locale = TextLocale();
    // The standalone form is the month's name without a day, which differs in languages such as
    // Russian.
    for (int month = 1; month <= 12; ++month)
        months << locale.toUpper(locale.standaloneMonthName(month));
    return months;
}

QLocale TextLocale()
{
    const QString language = InstalledLanguage();
    if (language == QLatin1String("en"))
        return QLocale::c();
    const QLocale system = QLocale::system();
    // A system set to de_CH reads as "de" and is used whole while German is installed; otherwise
    // the language's default locale serves.
    return ReadLanguage(system.name()) == language ? system : QLocale(language);
}

QString DateText(const QDate &date, const QString &english)
{
    if (InstalledLanguage() == QLatin1String("en"))
        return QLocale::c().toString(date, english);
    const QLocale locale = TextLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The check matters because "yyyy" contains "yy" twice and would be doubled: "dd.MM.yy"
    // becomes "dd.MM.yyyy", and a format with the whole year stays as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QString day = locale.toString(date, format);
    // Outside English, the given format decides only whether the day name appears; "dddd" counts
    // too, but still gives the short name.
    if (!english.contains(QLatin1String("ddd")))
        return day;
    //: A date after its short day name, "So. 15.02.2026"; Japanese and Chinese write the day after, in brackets.
    return QCoreApplication::translate("Language", "%1 %2")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat), day);
}

QString DateTimeText(const QDateTime &when, const QString &english)
{
    if (InstalledLanguage() == QLatin1String("en"))
        return QLocale::c().toString(when, english);
    // The date goes through DateText, so it keeps the whole year and the optional day name.
    return DateText(when.date(), english) + ' ' + TimeText(when.time());
}

QString TimeText(const QTime &time)
{
    if (InstalledLanguage() == QLatin1String("en"))
        return QLocale::c().toString(time, QStringLiteral("HH:mm"));
    return TextLocale().toString(time, QLocale::ShortFormat);
}
