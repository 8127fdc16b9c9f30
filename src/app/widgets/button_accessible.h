// What the accessibility bus says of the kit's buttons. The framework names
// a checkable button that is not auto-exclusive a check box, and the kit's
// radio buttons keep their sets themselves (auto-exclusive off): they are
// radio buttons to a screen reader again. A bevel button with a menu is a
// menu button, a sticky one a button that is checkable. Each is named as any
// control is, or by its caption; its check state and its press (or its
// menu) are offered as the framework offers them.
#pragma once

namespace ButtonAccessible {

// Installs the interfaces; once, as the program starts.
void install();

}  // namespace ButtonAccessible
