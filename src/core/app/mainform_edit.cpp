// Delete and undo, copy, cut and paste, and the whole-palette edits. (Placeholder.)
#include "app/mainform.h"

namespace varnel {

void TMainForm::acEditUndoExecute() {}
void TMainForm::acEditCutExecute() {}
void TMainForm::acEditCopyExecute() {}
void TMainForm::acEditPasteExecute() {}
void TMainForm::acEditDeleteExecute() {}
void TMainForm::acEditDeleteDuplicateExecute() {}
void TMainForm::acEditSelectAllExecute() {}
void TMainForm::acToolWebColorExecute() {}
void TMainForm::PageControl1DragDrop(int) {}

}  // namespace varnel
