// The program's fixed pictures: one accessor per picture, named after it,
// that loads the picture by name on its first successful call and hands out
// the same shared object for the rest of the run. A picture that cannot be
// loaded is not remembered: the accessor returns an empty reference and the
// next call tries again. The files live in the "resources" folder of the
// application folder, where the build generates them.
#pragma once
#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pictures {

using Picture = std::shared_ptr<const QImage>;

// The values a colour-plane picture shows: its first and last columns the
// colours of `left` and `right`, its first and last rows those of `top` and
// `bottom`, evenly spaced between. The plots draw the plane so that each of
// its pixels lands where their axes place that value.
struct PlaneWindow {
    int width, height;
    double left, right, top, bottom;
};
// LabCanvas: CIELAB a*, b* at one pixel per unit, the frame of the a*b* plot.
inline constexpr PlaneWindow kLabCanvasPlane{161, 181, -80, 80, 100, -80};
// JabCanvas: CAM02-UCS a', b' at 4/3 pixels per unit, the frame of the
// ±60 a'b' plot (the ±30 plot shows its middle half).
inline constexpr PlaneWindow kJabCanvasPlane{161, 161, -60, 60, 60, -60};

// Loads a picture by name: a name without an extension is looked up as
// "<name>.png", a name with one as written. Returns an empty reference when
// the file is missing or not an image.
Picture PictureOpenFromApp(const std::string& name);

// The folder the loader reads; by default <application folder>/resources.
std::filesystem::path folder();
void setFolder(std::optional<std::filesystem::path> folder);

// Replaces the loader (tests count loads or make them fail); empty restores it.
// Setting the folder or the loader forgets the pictures cached so far.
void setLoader(std::function<Picture(const std::string&)> loader);

// The 36 names as the accessors ask for them, in the order of the list below.
const std::vector<std::string>& names();

Picture gray_149x21();
Picture white_149x21();
Picture yellow_149x21();
Picture gray_39x21();
Picture white_39x21();
Picture yellow_39x21();
Picture orange_39x21();
Picture gray_45x21();
Picture red_45x21();
Picture Compare_Icon();
Picture Tables_Icon();
Picture GraphicData_Icon();
Picture Munsell_Icon();
Picture CRI_Icon();
Picture Density_Icon();
Picture FMI_Icon();
Picture Graph_Icon();
Picture ISO3664_Icon();
Picture MI_Icon();
Picture RALDesign_Icon();
Picture Whiteness_Icon();
Picture Help_Icon();
Picture Orvanel_icon_ClearBack();
Picture Orvanel_logo_RTM_NoBack();
Picture Orvanel_logo_600dpi();
Picture CIE1931_color_dim();
Picture LabCanvas();
Picture JabCanvas();
Picture CVGcanvas();
Picture CVGbackground();
Picture spectrum_sRGB();
Picture spectrum_sRGB2X();
Picture SplashImage();
Picture TM3018_SimpleReport();
Picture TM3018_IntermediateReport();
Picture TM3018_FullReport();

}  // namespace Pictures
