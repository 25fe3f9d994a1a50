// The window, its menus and dialogs in each of the program's languages: no
// text left as the English source has it, unless it is the same word in
// that language, and none cut off by its widget; English itself as written.
#include "Assets.h"
#include "DateTimeDialog.h"
#include "DeepSky.h"
#include "Label.h"
#include "Language.h"
#include "PlaceDialog.h"
#include "PlaceSettings.h"
#include "Planisphere.h"
#include "SkyList.h"
#include "Tonight.h"
#include "quorvel1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Words the same in a language as in English: the program's name, letters
// and names that language writes alike, and Qt's own "OK". The languages'
// own names (each shown in itself in every language) are the same too.
const QStringList kSameWords = {QStringLiteral("Quorvel"), QStringLiteral("b"),           QStringLiteral("OK"),
                                QStringLiteral("N"),       QStringLiteral("S"),           QStringLiteral("E"),
                                QStringLiteral("W"),       QStringLiteral("Information"), QStringLiteral("Mars"),
                                QStringLiteral("Venus"),   QStringLiteral("Jupiter"),     QStringLiteral("Saturn"),
                                QStringLiteral("Uranus"),  QStringLiteral("Neptune"),     QStringLiteral("magnitude"),
                                QStringLiteral("date"),    QStringLiteral("visible")};

struct TShownText {
    QString where; // the widget, for the message
    QString text;
    // Wider than its widget, in its widget's font; 0 when it wraps or scrolls.
    int widthNeeded = 0;
    int widthGiven = 0;
};

QString Plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(QLatin1Char('&'));
}

// Every text a person reads in `root` and the menus and headers under it, in
// the order of its children, so that two languages' lists pair up.
std::vector<TShownText> ShownTexts(QWidget *root)
{
    std::vector<TShownText> shown;
    const auto add = [&shown](QWidget *widget, const QString &what, const QString &text, bool fits = true) {
        if (text.isEmpty())
            return;
        TShownText said{widget->objectName() + ' ' + what, text};
        if (!fits) {
            said.widthNeeded = widget->fontMetrics().horizontalAdvance(Plain(text));
            said.widthGiven = widget->contentsRect().width();
        }
        shown.push_back(said);
    };
    add(root, QStringLiteral("title"), root->windowTitle());
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        add(widget, QStringLiteral("accessible name"), widget->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, QStringLiteral("label"), label->text(), label->wordWrap() || !label->isVisible());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, QStringLiteral("button"), button->text(), !button->isVisible() || button->icon().isNull());
        // A placeholder is cut off at the field's end, not scrolled; the
        // field writes it inside its frame and margins.
        else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            add(widget, QStringLiteral("placeholder"), line->placeholderText(), !line->isVisible());
            if (line->isVisible() && !line->placeholderText().isEmpty()) {
                QStyleOptionFrame frame;
                frame.initFrom(line);
                frame.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, line);
                shown.back().widthGiven =
                    line->style()->subElementRect(QStyle::SE_LineEditContents, &frame, line).width() - 4;
            }
        } else if (auto *mark = qobject_cast<TLabel *>(widget))
            add(widget, QStringLiteral("mark"), mark->Caption(), false);
        // Menus with no name are the toolkit's own (the menu bar's extension).
        else if (auto *menu = qobject_cast<QMenu *>(widget); menu && !menu->objectName().isEmpty()) {
            add(widget, QStringLiteral("menu"), menu->title());
            for (QAction *action : menu->actions())
                add(widget, action->objectName(), action->text());
        } else if (auto *table = qobject_cast<QTableView *>(widget)) {
            for (int column = 0; column < table->model()->columnCount(); ++column)
                add(widget, QStringLiteral("column"), table->model()->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < table->model()->rowCount(); ++row)
                add(widget, QStringLiteral("row"), table->model()->headerData(row, Qt::Vertical).toString());
        }
    }
    if (auto *window = qobject_cast<QMainWindow *>(root))
        for (QAction *action : window->menuBar()->actions())
            add(root, QStringLiteral("menu bar"), action->text());
    return shown;
}

// The window with a place and a moment (so that its read-back and the
// tonight table have their texts) and each of its dialogs, in `language`.
std::vector<TShownText> EverythingIn(const QString &language)
{
    InstallLanguage(language);
    std::vector<TShownText> shown;
    const auto take = [&shown, &language](QWidget *widget) {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        // SAVE_SHOTS=FOLDER keeps a picture of each window, for a reader of the translation.
        if (const QString folder = qEnvironmentVariable("SAVE_SHOTS"); !folder.isEmpty())
            widget->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, language, widget->objectName()));
        for (const TShownText &text : ShownTexts(widget))
            shown.push_back(text);
    };
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime evening(QDate(2026, 2, 15), QTime(21, 0), berlin);
    TForm1 form;
    form.SkyState1->SetPlace(*FindNamedPlace(QStringLiteral("Berlin")));
    form.SkyState1->SetInstant(evening.toUTC());
    take(&form);
    shown.push_back({QStringLiteral("read-back"), form.ReadBack()});
    TPlaceDialog place(form.SkyState1->Place());
    take(&place);
    TDateTimeDialog moment(evening.toUTC(), berlin, [] { return QDateTime::currentDateTimeUtc(); });
    take(&moment);
    TTonight tonight(form.SkyState1->Place(), berlin, evening.toUTC());
    take(&tonight);
    for (int row = 0; row < tonight.BodyTable->rowCount(); ++row)
        for (int column = 0; column < tonight.BodyTable->columnCount(); ++column)
            shown.push_back({QStringLiteral("tonight cell"), tonight.BodyTable->item(row, column)->text()});
    TSkyList list;
    take(&list);
    InstallLanguage(QStringLiteral("en"));
    return shown;
}

// Whether `text` has a word that its language would write otherwise.
bool HasOwnWords(const TShownText &text)
{
    if (text.where.contains(QLatin1String("language_")))
        return false;
    const QStringList words =
        Plain(text.text).split(QRegularExpression(QStringLiteral("[^\\w]+|\\d+")), Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), [](const QString &word) { return !kSameWords.contains(word); });
}

// A deep-sky object's row ("Pleiades (M45)", "M35") whose name the list of
// names gives in English only, or that has none: the data's, not a text of
// ours.
bool NamedInEnglishOnly(const TShownText &text, const QString &language)
{
    if (text.where != QLatin1String("DeepSkyTable row"))
        return false;
    // An object with no common name is called by its label alone.
    const QRegularExpressionMatch label = QRegularExpression("\\(([^()]+)\\)$").match(text.text);
    const sky::DeepSkyObject *object =
        sky::FindDeepSkyObject((label.hasMatch() ? label.captured(1) : text.text).toStdString());
    return object && !sky::DeepSkyNameIn(*object, language.startsWith("zh") ? "zh" : language.toStdString());
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // First, while no other chart has been drawn: the text a later chart
    // draws comes out a shade different once the process has drawn others.
    void dateRingMonthsAreTheLanguages();
    void everyTextIsTranslatedAndFits_data();
    void everyTextIsTranslatedAndFits();
    void englishIsTheSource();
    void systemLanguageIsFollowed_data();
    void systemLanguageIsFollowed();
    void datesAndNumbersAreTheLanguages();
    void countriesAreTheLanguages_data();
    void countriesAreTheLanguages();
    void eachMenuOpensByItsOwnLetter_data();
    void eachMenuOpensByItsOwnLetter();
};

void TestLanguages::everyTextIsTranslatedAndFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages())
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::everyTextIsTranslatedAndFits()
{
    QFETCH(QString, language);
    const std::vector<TShownText> english = EverythingIn(QStringLiteral("en"));
    const std::vector<TShownText> shown = EverythingIn(language);
    if (qEnvironmentVariableIsSet("SHOW_TEXTS"))
        for (std::size_t i = 0; i < shown.size(); ++i)
            qInfo() << shown[i].where << shown[i].text << (i < english.size() ? english[i].where : QString());
    for (std::size_t i = 0; i < std::min(shown.size(), english.size()); ++i)
        QVERIFY2(shown[i].where == english[i].where,
                 qPrintable(QStringLiteral("%1 \"%2\" where English has %3 \"%4\"")
                                .arg(shown[i].where, shown[i].text, english[i].where, english[i].text)));
    QCOMPARE(shown.size(), english.size());
    QStringList untranslated, clipped;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TShownText &text = shown[i];
        if (text.text == english[i].text && HasOwnWords(text) && !NamedInEnglishOnly(text, language))
            untranslated << QStringLiteral("%1: \"%2\"").arg(text.where, text.text);
        if (text.widthNeeded > text.widthGiven)
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(text.where, text.text)
                           .arg(text.widthNeeded)
                           .arg(text.widthGiven);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable("left in English:\n" + untranslated.join('\n')));
    QVERIFY2(clipped.isEmpty(), qPrintable("cut off:\n" + clipped.join('\n')));
}

void TestLanguages::englishIsTheSource()
{
    InstallLanguage(QStringLiteral("en"));
    TForm1 form;
    QCOMPARE(form.Button1->text(), QStringLiteral("move 1 degree at a time"));
    QCOMPARE(form.Sky1->title(), QStringLiteral("&Sky"));
    QCOMPARE(form.HourLabels[1]->Caption(), QStringLiteral("11PM"));
    // Every source text fits in English too.
    for (const TShownText &text : EverythingIn(QStringLiteral("en")))
        QVERIFY2(text.widthNeeded <= text.widthGiven, qPrintable(text.where + ": " + text.text));
}

void TestLanguages::systemLanguageIsFollowed_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("language");
    QTest::newRow("chosen German") << "de"
                                   << "de";
    QTest::newRow("a region of French") << "fr_CA.UTF-8"
                                        << "fr";
    QTest::newRow("Chinese of China, with a hyphen") << "zh-Hans-CN"
                                                     << "zh_CN";
    QTest::newRow("Chinese of Taiwan is not ours") << "zh_TW"
                                                   << "";
    QTest::newRow("Klingon is not ours") << "tlh"
                                         << "";
    QTest::newRow("the C locale") << "C"
                                  << "";
}

void TestLanguages::systemLanguageIsFollowed()
{
    QFETCH(QString, chosen);
    QFETCH(QString, language);
    QCOMPARE(ReadLanguage(chosen), language);
    if (!language.isEmpty())
        QCOMPARE(RunLanguage(chosen), language);
}

void TestLanguages::datesAndNumbersAreTheLanguages()
{
    const QDateTime evening(QDate(2026, 2, 15), QTime(21, 5), Qt::UTC);
    InstallLanguage(QStringLiteral("en"));
    QCOMPARE(DateTimeText(evening, QStringLiteral("ddd d MMM yyyy HH:mm")), QStringLiteral("Sun 15 Feb 2026 21:05"));
    QCOMPARE(TextLocale().toString(0.45, 'f', 2), QStringLiteral("0.45"));
    InstallLanguage(QStringLiteral("de"));
    QVERIFY2(DateTimeText(evening, QStringLiteral("ddd d MMM yyyy HH:mm")).startsWith(QStringLiteral("So")),
             qPrintable(DateTimeText(evening, QStringLiteral("ddd d MMM yyyy HH:mm"))));
    QVERIFY(DateTimeText(evening, QStringLiteral("ddd d MMM yyyy HH:mm")).contains(QStringLiteral("2026")));
    QCOMPARE(TimeText(QTime(21, 5)), QStringLiteral("21:05"));
    QCOMPARE(TextLocale().toString(0.45, 'f', 2), QStringLiteral("0,45"));
    InstallLanguage(QStringLiteral("ru"));
    QCOMPARE(TextLocale().toString(0.45, 'f', 2), QStringLiteral("0,45"));
    InstallLanguage(QStringLiteral("en"));
}

// The chart the window starts with: the built-in one in English; in another
// language the same but for the months on its date ring, in that language.
void TestLanguages::dateRingMonthsAreTheLanguages()
{
    const std::unique_ptr<TBitmap> builtIn = LoadAssetBitmap(QStringLiteral("chart.bmp"));
    // Drawn here, not taken from the charts the other tests kept.
    QTemporaryDir cache;
    const QByteArray keptCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const auto restore = qScopeGuard([&keptCache] { qputenv("XDG_CACHE_HOME", keptCache); });
    for (const QString &language : Languages()) {
        InstallLanguage(language);
        TForm1 form;
        InstallLanguage(QStringLiteral("en"));
        const TBitmap *shown = form.RotateImage1->Picture().Bitmap();
        QVERIFY(shown && shown->Width() == builtIn->Width() && shown->Height() == builtIn->Height());
        int onTheMonths = 0, elsewhere = 0;
        for (int y = 0; y < shown->Height(); ++y)
            for (int x = 0; x < shown->Width(); ++x)
                if (shown->Pixel(x, y) != builtIn->Pixel(x, y)) {
                    const double radius = std::hypot(x + 0.5 - sky::kPivot.x, y + 0.5 - sky::kPivot.y);
                    // The months' band, to the rim's dashed edge, which an
                    // accented capital's shading reaches (FÉVRIER).
                    ++(radius > 209 && radius < sky::kDateRingOuter + 1 ? onTheMonths : elsewhere);
                }
        QVERIFY2(elsewhere == 0, qPrintable(language + QStringLiteral(": %1 pixels off the months").arg(elsewhere)));
        if (language == QLatin1String("en"))
            QCOMPARE(onTheMonths, 0);
        else
            QVERIFY2(onTheMonths > 500, qPrintable(language + QStringLiteral(": %1 pixels").arg(onTheMonths)));
    }
}

void TestLanguages::countriesAreTheLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("germany");
    QTest::addColumn<QString>("parisInFrance"); // a search with the country as the language calls it
    QTest::newRow("en") << "en"
                        << "Germany"
                        << "Paris, France";
    QTest::newRow("de") << "de"
                        << "Deutschland"
                        << "Paris, Frankreich";
    QTest::newRow("fr") << "fr"
                        << "Allemagne"
                        << "Paris, France";
    QTest::newRow("es") << "es"
                        << "Alemania"
                        << "Paris, Francia";
    QTest::newRow("ru") << "ru"
                        << "\u0413\u0435\u0440\u043c\u0430\u043d\u0438\u044f"
                        << "Paris, \u0424\u0440\u0430\u043d\u0446\u0438\u044f";
    QTest::newRow("ja") << "ja"
                        << "\u30c9\u30a4\u30c4"
                        << "Paris, \u30d5\u30e9\u30f3\u30b9";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "\u5fb7\u56fd"
                           << "Paris, \u6cd5\u56fd";
}

// The place rows, the read-back and the caption name the country in the
// language, and a search takes it so.
void TestLanguages::countriesAreTheLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, germany);
    QFETCH(QString, parisInFrance);
    InstallLanguage(language);
    const std::optional<sky::Place> berlin = FindNamedPlace(QStringLiteral("Berlin"));
    const std::optional<sky::Place> paris = FindNamedPlace(parisInFrance);
    const QString said = berlin ? DescribePlace(*berlin) : QString();
    InstallLanguage(QStringLiteral("en"));
    QVERIFY2(said.startsWith(QStringLiteral("Berlin, ") + germany + QStringLiteral(", ")), qPrintable(said));
    QVERIFY(paris);
    QCOMPARE(QString::fromStdString(paris->country), QStringLiteral("FR"));
}

QTEST_MAIN(TestLanguages)
void TestLanguages::eachMenuOpensByItsOwnLetter_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages())
        QTest::newRow(qPrintable(language)) << language;
}

// In every language each menu of the bar opens by Alt and a letter of its
// own, the one its title underlines (English keeps File and Help as they
// stand and opens them by Alt+F and Alt+H), and no two menus share one.
void TestLanguages::eachMenuOpensByItsOwnLetter()
{
    QFETCH(QString, language);
    InstallLanguage(language);
    const auto english = qScopeGuard([] { InstallLanguage(QStringLiteral("en")); });
    TForm1 form;
    form.Timer1->stop();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSet<int> letters;
    for (QMenu *menu : {form.File1, form.Sky1, form.Help1}) {
        QKeySequence key = QKeySequence::mnemonic(menu->title());
        if (key.isEmpty() && language == QLatin1String("en"))
            key = QKeySequence(menu == form.File1 ? Qt::ALT | Qt::Key_F : Qt::ALT | Qt::Key_H);
        QVERIFY2(!key.isEmpty(), qPrintable(menu->title() + " has no letter"));
        const QKeyCombination combination = key[0];
        QVERIFY2(!letters.contains(combination.key()), qPrintable(menu->title() + " shares its letter"));
        letters.insert(combination.key());
        // With the letter's text, for the letters beyond ASCII (Cyrillic).
        QTest::sendKeyEvent(QTest::Click, form.Button1, combination.key(),
                            QString(QChar(char16_t(combination.key()))).toLower(), combination.keyboardModifiers());
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
}

#include "test_languages.moc"
