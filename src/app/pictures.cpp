#include "app/pictures.h"

#include <cstdint>
#include <optional>

#include "app/desktop.h"

namespace Pictures {
namespace {

std::optional<std::filesystem::path>& folderOverride() {
    static std::optional<std::filesystem::path> f;
    return f;
}

std::function<Picture(const std::string&)>& loaderOverride() {
    static std::function<Picture(const std::string&)> l;
    return l;
}

Picture loadFile(const std::string& name) {
    std::filesystem::path file = folder() / name;
    if (!file.has_extension()) file += ".png";
    QImage image;
    if (!image.load(QString::fromStdString(file.string()))) return {};
    return std::make_shared<const QImage>(std::move(image));
}

// Changes whenever the pictures' source (folder or loader) is set, so that
// no picture cached from the previous source is handed out.
std::uint64_t& sourceGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

// One picture's cache: filled by the first successful load, kept for the run
// (or until the pictures' source changes).
struct Cached {
    std::uint64_t generation = 0;
    Picture picture;

    Picture get(const char* name) {
        if (generation != sourceGeneration() + 1) {
            generation = sourceGeneration() + 1;
            picture.reset();
        }
        if (!picture) picture = PictureOpenFromApp(name);  // an exception passes on, nothing is stored
        return picture;
    }
};

}  // namespace

Picture PictureOpenFromApp(const std::string& name) {
    if (loaderOverride()) return loaderOverride()(name);
    return loadFile(name);
}

std::filesystem::path folder() {
    if (folderOverride()) return *folderOverride();
    return Desktop::applicationFolder() / "resources";
}

void setFolder(std::optional<std::filesystem::path> f) {
    folderOverride() = std::move(f);
    ++sourceGeneration();
}

void setLoader(std::function<Picture(const std::string&)> loader) {
    loaderOverride() = std::move(loader);
    ++sourceGeneration();
}

const std::vector<std::string>& names() {
    static const std::vector<std::string> all = {
        "gray_149x21",
        "white_149x21",
        "yellow_149x21",
        "gray_39x21",
        "white_39x21",
        "yellow_39x21",
        "orange_39x21",
        "gray_45x21",
        "red_45x21",
        "Compare_Icon",
        "Tables_Icon",
        "GraphicData_Icon",
        "Munsell_Icon",
        "CRI_Icon",
        "Density_Icon",
        "FMI_Icon",
        "Graph_Icon",
        "ISO3664_Icon",
        "MI_Icon",
        "RALDesign_Icon",
        "Whiteness_Icon",
        "Help_Icon",
        "Orvanel_icon_ClearBack",
        "Orvanel_logo_RTM_NoBack",
        "Orvanel_logo_600dpi.bmp",
        "CIE1931_color_dim",
        "LabCanvas",
        "JabCanvas",
        "CVGcanvas",
        "CVGbackground",
        "spectrum_sRGB",
        "spectrum_sRGB2X",
        "SplashImage",
        "TM3018_SimpleReport",
        "TM3018_IntermediateReport",
        "TM3018_FullReport",
    };
    return all;
}

Picture gray_149x21() {
    static Cached cache;
    return cache.get("gray_149x21");
}
Picture white_149x21() {
    static Cached cache;
    return cache.get("white_149x21");
}
Picture yellow_149x21() {
    static Cached cache;
    return cache.get("yellow_149x21");
}
Picture gray_39x21() {
    static Cached cache;
    return cache.get("gray_39x21");
}
Picture white_39x21() {
    static Cached cache;
    return cache.get("white_39x21");
}
Picture yellow_39x21() {
    static Cached cache;
    return cache.get("yellow_39x21");
}
Picture orange_39x21() {
    static Cached cache;
    return cache.get("orange_39x21");
}
Picture gray_45x21() {
    static Cached cache;
    return cache.get("gray_45x21");
}
Picture red_45x21() {
    static Cached cache;
    return cache.get("red_45x21");
}
Picture Compare_Icon() {
    static Cached cache;
    return cache.get("Compare_Icon");
}
Picture Tables_Icon() {
    static Cached cache;
    return cache.get("Tables_Icon");
}
Picture GraphicData_Icon() {
    static Cached cache;
    return cache.get("GraphicData_Icon");
}
Picture Munsell_Icon() {
    static Cached cache;
    return cache.get("Munsell_Icon");
}
Picture CRI_Icon() {
    static Cached cache;
    return cache.get("CRI_Icon");
}
Picture Density_Icon() {
    static Cached cache;
    return cache.get("Density_Icon");
}
Picture FMI_Icon() {
    static Cached cache;
    return cache.get("FMI_Icon");
}
Picture Graph_Icon() {
    static Cached cache;
    return cache.get("Graph_Icon");
}
Picture ISO3664_Icon() {
    static Cached cache;
    return cache.get("ISO3664_Icon");
}
Picture MI_Icon() {
    static Cached cache;
    return cache.get("MI_Icon");
}
Picture RALDesign_Icon() {
    static Cached cache;
    return cache.get("RALDesign_Icon");
}
Picture Whiteness_Icon() {
    static Cached cache;
    return cache.get("Whiteness_Icon");
}
Picture Help_Icon() {
    static Cached cache;
    return cache.get("Help_Icon");
}
Picture Orvanel_icon_ClearBack() {
    static Cached cache;
    return cache.get("Orvanel_icon_ClearBack");
}
Picture Orvanel_logo_RTM_NoBack() {
    static Cached cache;
    return cache.get("Orvanel_logo_RTM_NoBack");
}
Picture Orvanel_logo_600dpi() {
    static Cached cache;
    return cache.get("Orvanel_logo_600dpi.bmp");
}
Picture CIE1931_color_dim() {
    static Cached cache;
    return cache.get("CIE1931_color_dim");
}
Picture LabCanvas() {
    static Cached cache;
    return cache.get("LabCanvas");
}
Picture JabCanvas() {
    static Cached cache;
    return cache.get("JabCanvas");
}
Picture CVGcanvas() {
    static Cached cache;
    return cache.get("CVGcanvas");
}
Picture CVGbackground() {
    static Cached cache;
    return cache.get("CVGbackground");
}
Picture spectrum_sRGB() {
    static Cached cache;
    return cache.get("spectrum_sRGB");
}
Picture spectrum_sRGB2X() {
    static Cached cache;
    return cache.get("spectrum_sRGB2X");
}
Picture SplashImage() {
    static Cached cache;
    return cache.get("SplashImage");
}
Picture TM3018_SimpleReport() {
    static Cached cache;
    return cache.get("TM3018_SimpleReport");
}
Picture TM3018_IntermediateReport() {
    static Cached cache;
    return cache.get("TM3018_IntermediateReport");
}
Picture TM3018_FullReport() {
    static Cached cache;
    return cache.get("TM3018_FullReport");
}

}  // namespace Pictures
