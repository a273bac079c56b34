// Every option of the form, as the conversion reads it.
//
// Texts are code page 932. Numbers are held as the decimal text typed ("024" stays "024");
// colours as the decimal text of a 24-bit value with red in the low byte; list options as
// an index, or no selection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text_encoding.h"

namespace talvera {

struct ConversionSettings {
    ConversionSettings();

    // Above the tabs.
    std::string inputPath;
    std::string inputFileName;
    // How the script's bytes are read (the command line can name it; the form looks).
    TextEncoding inputEncoding = TextEncoding::Auto;
    std::string outputFolder;
    std::string projectFolder;

    // "全般"
    std::string title;
    std::optional<int> startItem;  // index into the inventory's items
    std::optional<int> defaultFadeEffect = 3;
    std::optional<int> defaultFadeOption = 0;
    std::string defaultFadeTime = "500";
    std::string textSpeed = "18";

    // "ﾌｫﾝﾄ"
    // The selected face, or none (a settings file named a face that is not installed).
    std::optional<std::string> fontFace;
    // The installed faces, sorted, that the face list offers. Empty when the front end
    // cannot enumerate faces (the command line): any face name is then taken as it stands.
    std::vector<std::string> fontFaceList;
    int fontStyle = 0;  // 0 edged, 1 shadowed
    std::string fontSize = "24";
    std::string textColor = "16777215";
    std::string selectedColor = "255";
    std::string shadowEdgeColor = "0";
    bool bold = false;

    // "ｷｬﾗｸﾀｰ"
    std::optional<int> charFadeEffect = 3;
    std::optional<int> charFadeOption = 0;
    std::string charFadeTime = "500";
    bool bindLayers = false;

    // "ﾛｺﾞ/ﾀｲﾄﾙ画面"
    std::string logoImage;
    std::string logoSound;
    std::string logoTime = "3000";
    std::string titleImage;
    std::string titleSound;

    // "吉里吉里"
    std::string bookmarkCount = "25";
    std::string versionText;

    // A file path that a settings file gave relative to its own folder is held resolved (the
    // path that the conversion opens); this remembers, by settings-file key, what the file
    // said and in which folder, so that a save there writes the same text again.
    struct PathAsWritten {
        std::string resolved;
        std::string written;
        std::string folder;
    };
    std::map<std::string, PathAsWritten> pathsAsWritten;

    // The settings file these settings were last loaded from, empty for none. A conversion
    // reads it no more, but it is the author's: a run never deletes the folder that holds it.
    fs::path settingsFile;

    // The face the command line offers when it cannot enumerate faces.
    static std::string DefaultFontFace();

    // Fills the face list and selects its first entry (no selection when it is empty).
    void SetFontFaceList(std::vector<std::string> faces);
    // Selects the first face of the list equal to the name; with an empty list the name is
    // taken as it stands. No selection when the list does not hold it.
    void SelectFontFace(const std::string& face);
    // The face written into the generated files: the selected face, or the default face when
    // none is selected.
    std::string EffectiveFontFace() const;

    // Selecting an effect offers its sub-options and selects the first; an index outside the
    // table leaves both lists without selection.
    void SelectDefaultFadeEffect(int effect);
    void SelectDefaultFadeOption(int option);
    void SelectCharFadeEffect(int effect);
    void SelectCharFadeOption(int option);
};

// The rule name of the standard and of the character fade ("BLEND1" at the defaults), or
// nothing when the selection is not valid.
std::optional<std::string> DefaultFadeRuleName(const ConversionSettings& settings);
std::optional<std::string> CharFadeRuleName(const ConversionSettings& settings);

}  // namespace talvera
