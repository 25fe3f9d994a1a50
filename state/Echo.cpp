/*
 * Makes outside text fit to show on one line: Echoed shortens and then escapes, while Refusal
 * escapes a whole line behind a fixed prefix.
 */
#include "Echo.h"

QString Escaped(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // Newline and tab are control characters too, so they must be tested before the general
        // case to get their short forms.
        if (c == '\n')
            shown += QStringLiteral("\\n");
        else if (c == '\t')
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else if (c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
            shown += c;
    }
    return shown;
}

QString Echoed(const QString &text)
{
    constexpr int kLongestWord = 60, kLongest = 100;
    const QChar ellipsis(0x2026);
    QString shortened;
    int word = 0;
    for (const QChar c : text) {
        // Colons and slashes end a word as spaces do, so a path is measured by its parts.
        word = c.isSpace() || c == QLatin1Char(':') || c == QLatin1Char('/') ? 0 : word + 1;
        if (word > kLongestWord) {
            // Only the 61st character adds the ellipsis; the rest of the word is dropped.
            if (word == kLongestWord + 1)
                shortened += ellipsis;
            continue;
        }
        if (shortened.size() >= kLongest) {
            shortened += ellipsis;
            break;
        }
        shortened += c;
    }
    // Escaping last keeps an escape from being cut in half.
    return Escaped(shortened);
}

QString Refusal(const QString &line)
{
    return QStringLiteral("quorvel800x600: ") + Escaped(line);
}
