/*
 * Takes one kit from the sky's state and sends it to a printer or into a file, after a dialog in
 * which the user may still cancel. Both ways get their kit from KitOf, so paper and file agree on
 * place, zone and year. The export also names the file after the kit, and ends in a box that tells
 * of success or of the reason it failed.
 */
#include "KitPrinting.h"

#include "Echo.h"
#include "MessageBox.h"
#include "PlaceSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <cmath>

print::TKit KitOf(const TSkyState &state)
{
    return print::KitFor(state.Place(), state.Zone(), state.Instant().value_or(state.Clock()));
}

QString KitFileName(const print::TKit &kit)
{
    // The sign goes into the letter: latitude -33.86 gives "33.9S", and the equator gives "0.0N".
    QString where = QString::fromStdString(kit.place.city);
    if (where.isEmpty()) // a place given by its coordinates: its latitude
        where =
            QStringLiteral("%1%2").arg(std::abs(kit.place.latitude), 0, 'f', 1).arg(kit.place.latitude < 0 ? 'S' : 'N');
    // No folder separators or characters file systems refuse.
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    where.replace(unsafe, QStringLiteral("-"));
    return QStringLiteral("planisphere %1 %2.pdf").arg(where).arg(kit.year);
}

void PrintKitWithDialog(QWidget *parent, const TSkyState &state)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(print::PageSizeOf(print::DefaultPaper()));
    // Coordinates start at the paper's edge instead of the printer's margins. Set before the
    // dialog opens, which works on this same printer.
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("KitPrinting", "Quorvel planisphere"));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog");
    if (dialog.exec() != QDialog::Accepted)
        return;
    print::PaintKit(printer, KitOf(state));
}

void ExportKitWithDialog(QWidget *parent, const TSkyState &state)
{
    // Taken once, before the dialog opens, so the name offered and the pages written come from the
    // same kit even if the year turns meanwhile.
    const print::TKit kit = KitOf(state);
    QFileDialog dialog(parent, QCoreApplication::translate("KitPrinting", "export kit"),
                       QDir(QDir::homePath()).filePath(KitFileName(kit)), "PDF (*.pdf);;SVG (*.svg)");
    dialog.setObjectName("ExportKitDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix becomes a PDF.
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    const print::TPaper paper = print::DefaultPaper();
    // An empty string means the kit was written; otherwise it is the reason shown after the path.
    if (const QString problem = print::WriteKit(path, kit, paper); !problem.isEmpty()) {
        TMessageBox box(QMessageBox::Warning, QCoreApplication::translate("KitPrinting", "export kit"),
                        QStringLiteral("%1: %2").arg(Echoed(path), problem), parent);
        box.setObjectName("KitNotWritten");
        box.exec();
        return;
    }
    TMessageBox box(QMessageBox::Information, QCoreApplication::translate("KitPrinting", "export kit"),
                    QCoreApplication::translate("KitPrinting", "The kit is written to %1. Print it at actual size, "
                                                               "with no “fit to page”.")
                        .arg(Echoed(QDir::toNativeSeparators(path))),
                    parent);
    box.setObjectName("KitWritten");
    box.exec();
}
