#include "KitPrinting.h"

#include "MessageBox.h"
#include "PlaceSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

print::TKit KitOf(const TSkyState &state)
{
    print::TKit kit;
    kit.place = state.Place();
    kit.zone = ZoneOf(kit.place);
    kit.year = state.Instant().value_or(QDateTime::currentDateTimeUtc()).toTimeZone(kit.zone).date().year();
    return kit;
}

void PrintKitWithDialog(QWidget *parent, const TSkyState &state)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(print::PageSizeOf(print::DefaultPaper()));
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
    QFileDialog dialog(parent, QCoreApplication::translate("KitPrinting", "export kit"),
                       QDir::homePath() + "/planisphere.pdf", "PDF (*.pdf);;SVG (*.svg)");
    dialog.setObjectName("ExportKitDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    const print::TPaper paper = print::DefaultPaper();
    if (const QString problem = print::WriteKit(path, KitOf(state), paper); !problem.isEmpty()) {
        TMessageBox box(QMessageBox::Warning, QCoreApplication::translate("KitPrinting", "export kit"), problem,
                        parent);
        box.exec();
    }
}
