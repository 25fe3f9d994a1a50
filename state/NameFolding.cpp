#include "NameFolding.h"

#include <QStringList>

namespace {

// Words written short or in another language that mean the same in a
// place's name: St. Petersburg is Saint Petersburg, Sankt Pölten Saint
// Pölten, Sta. Rosa Santa Rosa.
QString SameWord(const QString &word)
{
    if (word == u"st" || word == u"sankt")
        return QStringLiteral("saint");
    if (word == u"ste")
        return QStringLiteral("sainte");
    if (word == u"sta")
        return QStringLiteral("santa");
    if (word == u"sto")
        return QStringLiteral("santo");
    return word;
}

} // namespace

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
        folded += c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QChar(0x2010) ||
                          c == QChar(0x2011)
                      ? QLatin1Char(' ')
                      : c;
    }
    QStringList words = folded.toCaseFolded().simplified().split(QLatin1Char(' '));
    for (QString &word : words)
        word = SameWord(word);
    return words.join(QLatin1Char(' '));
}
