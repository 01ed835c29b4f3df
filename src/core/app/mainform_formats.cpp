// Import and export commands and the sample palettes. (Placeholder.)
#include "app/mainform.h"

namespace varnel {

void TMainForm::acImportACOExecute() {}
void TMainForm::acImportACTExecute() {}
void TMainForm::acExportACOExecute() {}
void TMainForm::acExportACTExecute() {}
void TMainForm::acExportHTMLExecute() {}
void TMainForm::BuildSampleMenu() {}
void TMainForm::SampleMenuClick(int) {}

}  // namespace varnel
