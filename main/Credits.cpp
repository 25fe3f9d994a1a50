/*
 * Builds the credits as one text, translating a fixed list of paragraphs one by one and joining
 * them with blank lines.
 */
#include "Credits.h"

#include <QCoreApplication>
#include <QStringList>

// The array holds the English only, marked for the translation tools; the lookup happens at each
// call, so the text follows the translators installed at that time. A paragraph without a
// translation appears in English among the others.
QString CreditsText()
{
    // A paragraph to each source, so that each is translated whole.
    static const char *const paragraphs[] = {
        QT_TRANSLATE_NOOP("Credits", "Places: GeoNames geographical database, www.geonames.org, under the Creative "
                                     "Commons Attribution 4.0 licence (CC BY 4.0)."),
        QT_TRANSLATE_NOOP("Credits", "Stars: XHIP, An Extended Hipparcos Compilation (Anderson & Francis 2012), as "
                                     "packaged with the constellation figures, names and boundaries in the data of "
                                     "d3-celestial 0.7.35, \u00a9 2015 Olaf Frohn, under the BSD 3-Clause licence "
                                     "(BSD-3-Clause)."),
        QT_TRANSLATE_NOOP("Credits", "The Sun, Moon and planets: ERFA, the IAU's SOFA routines as a library, under "
                                     "the BSD 3-Clause licence (BSD-3-Clause); libnova, under the GNU Lesser General "
                                     "Public License 2.0 or later (LGPL-2.0-or-later)."),
        QT_TRANSLATE_NOOP("Credits",
                          "Qt 6, the toolkit, under the GNU Lesser General Public License 3 (LGPL-3.0-only)."),
        QT_TRANSLATE_NOOP("Credits", "Liberation Sans 2.1.5, the font, under the SIL Open Font License 1.1 (OFL-1.1)."),
    };
    QStringList said;
    // The context "Credits" has to be the same here as in the markings above, since text and
    // context together form the key of the lookup.
    for (const char *paragraph : paragraphs)
        said << QCoreApplication::translate("Credits", paragraph);
    return said.join(QStringLiteral("\n\n"));
}
