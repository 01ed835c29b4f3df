// The palette file commands. (Placeholder until the XML reader and writer land.)
#include "app/mainform.h"

namespace varnel {

bool TMainForm::LoadPaletteFile(const std::string&) { return true; }
bool TMainForm::SavePaletteFile(const std::string&) { return false; }
void TMainForm::ClosePalettes() {}
TMainForm::TSaveResult TMainForm::SaveDocument() { return TSaveResult::Cancelled; }
TMainForm::TSaveResult TMainForm::SaveDocumentAs() { return TSaveResult::Cancelled; }
void TMainForm::acFileNewExecute() {}
void TMainForm::acFileOpenExecute() {}
void TMainForm::acFileSaveExecute() {}
void TMainForm::acFileSaveAsExecute() {}

}  // namespace varnel
