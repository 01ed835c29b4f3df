// Language choice, translation of windows and the message texts.
#include <array>
#include <exception>

#include "app/accessview.h"
#include "app/mainform.h"
#include "app/mainformview.h"
#include "language/vlanguage.h"
#include "platform/platform.h"

namespace varnel {

namespace {

constexpr std::string_view kLanguageKorea = "Korea";
constexpr std::string_view kLanguageEnglish = "English";
constexpr std::string_view kLanguageFileExtension = ".dat";
constexpr int kLocaleKorean = 1042;

// Settles the "Language" setting (case matters: "korea" is neither language and is
// replaced) and points the language component at its file.
void SettleLanguage(TSettingsValues& settings, TPlatform& platform, TVLanguage& language)
{
    if (settings.Language != kLanguageKorea && settings.Language != kLanguageEnglish) {
        std::optional<int> locale;
        try {
            locale = platform.SystemLocaleId();
        } catch (const std::exception&) {
            locale.reset();  // a locale that cannot be told counts as not Korean
        }
        settings.Language = std::string(locale == kLocaleKorean ? kLanguageKorea : kLanguageEnglish);
    }
    language.SetFileName(settings.Language + std::string(kLanguageFileExtension));
}

}  // namespace

void TMainForm::StartupLanguage()
{
    // The windows are built with the Korean texts, so a Korean main window needs no file.
    if (FSettings.Language == kLanguageKorea) {
        FLanguage->SetFileName(std::string(kLanguageKorea) + std::string(kLanguageFileExtension));
    } else if (TTranslatableForm* main = FView.MainFormTarget()) {
        ApplyLanguage(*main);
    } else {
        SettleLanguage(FSettings, FPlatform, *FLanguage);
    }
    LoadMessages();
    // The picker is translated even when the main window kept its built-in texts.
    if (FView.HasColorPicker())
        if (TTranslatableForm* picker = FView.ColorPickerTarget()) ApplyLanguage(*picker);
    TranslateAccessPanels();
    FView.LanguageSettled(FSettings.Language == kLanguageKorea);
}

void TMainForm::TranslateAccessPanels()
{
    if (!FAccessView) return;
    if (TTranslatableForm* panel = FAccessView->ContrastPanelTarget()) ApplyLanguage(*panel);
}

void TMainForm::ApplyLanguage(TTranslatableForm& form)
{
    SettleLanguage(FSettings, FPlatform, *FLanguage);
    FLanguage->TranslateForm(form);
}

void TMainForm::LoadMessages()
{
    const TLanguageMessages file = FLanguage->ReadMessages();
    for (const TMessageRow& row : MessageTable()) {
        std::string text = file.Get(std::string(row.Key));
        // A key present with an empty value falls back as a missing one does.
        FMessages.*row.Field = text.empty() ? std::string(row.Korean) : std::move(text);
    }
    FContrast->TextsChanged();
    if (FAccessView) FAccessView->SimulationChanged();
    FView.ReportColumnsChanged();  // a column caption is a text of the language
}

std::string_view TMainForm::GuideLanguage() const
{
    return FSettings.Language == kLanguageKorea ? "ko" : "en";
}

void TMainForm::acToolLanguageExecute(TCommandId id)
{
    FSettings.Language = std::string(id == TCommandId::acToolKorea ? kLanguageKorea : kLanguageEnglish);
    if (TTranslatableForm* main = FView.MainFormTarget())
        ApplyLanguage(*main);
    else
        SettleLanguage(FSettings, FPlatform, *FLanguage);
    if (FView.HasColorPicker())
        if (TTranslatableForm* picker = FView.ColorPickerTarget()) ApplyLanguage(*picker);
    TranslateAccessPanels();
    LoadMessages();
    FView.LanguageSettled(FSettings.Language == kLanguageKorea);
}

}  // namespace varnel
