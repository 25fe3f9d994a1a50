/*
 * Turns a name into a search key, filtering its decomposed characters one by one.
 */
#include "NameFolding.h"

QString FoldedName(QStringView name)
{
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        folded += c == QLatin1Char('-') || c == QLatin1Char('_') || c == QChar(0x2010) || c == QChar(0x2011)
                      ? QLatin1Char(' ')
                      : c;
    }
    // Simplifying comes last, so that spaces made from hyphens collapse too: "a - b" becomes "a
    // b".
    return folded.toCaseFolded().simplified();
}
