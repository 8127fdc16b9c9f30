#include "tools/customspace/tool_links.h"

#include "app/app.h"
#include "tools/customspace/space_define.h"

namespace CustomSpace {
namespace {

std::function<void(Munsell&)>& munsellRefresh() {
    static std::function<void(Munsell&)> f;
    return f;
}

}  // namespace

void install() {
    App::setDialog("SpaceDefine", [] { return SpaceDefine::showModal(); });
}

void setMunsellRefresh(std::function<void(Munsell&)> refresh) { munsellRefresh() = std::move(refresh); }

void refreshMunsell(Munsell& window) {
    if (munsellRefresh()) munsellRefresh()(window);
}

}  // namespace CustomSpace
