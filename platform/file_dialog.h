// The file dialogs of both programs: Qt's own, with room for the titles of its columns.
#pragma once

class QFileDialog;

namespace numora::platform {

// Widens the columns of the dialog's detailed list to their titles ("Data de modificação" is
// longer than the dates Qt sizes that column for) and the dialog to its columns, so that no
// title is cut in any language.
void FitColumnTitles(QFileDialog& dialog);

}  // namespace numora::platform
