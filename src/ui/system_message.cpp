/*
 * Shows critical message boxes centred on screen, or, when DialogSeam::messages is set, appends
 * their texts there instead. It also runs handler work so that four exception types end in such a
 * box.
 */
#include "ui/system_message.h"

#include "core/catalogue/custom_cards.h"
#include "core/io/file_error.h"
#include "qt/cp1252.h"
#include "qt/print_surface_qt.h"
#include "ui/dialog_seam.h"
#include "ui/stored_text.h"
#include "ui/screen_centre.h"

#include <QMessageBox>

namespace strakon {

void showSystemMessage(QWidget* parent, const QString& text)
{
    if (DialogSeam::messages) {
        DialogSeam::messages->append(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, "Deck Builder", text, QMessageBox::Ok, parent);
    keepCentredOnScreen(&box);
    box.exec();
}

// Any exception other than these four passes through. ConversionError and RefusedText carry stored
// code-page text, which is converted; the other two texts are passed as they are.
bool guarded(QWidget* parent, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const FileError& e) {
        showSystemMessage(parent, e.what());
    } catch (const ConversionError& e) {
        showSystemMessage(parent, fromCp1252(e.what()));
    } catch (const PrinterError& e) {
        showSystemMessage(parent, e.what());
    } catch (const RefusedText& e) {
        showSystemMessage(parent, fromCp1252(e.what()));
    }
    return false;
}

} // namespace strakon
