// The windows in the entry modes that the walk tests type into: RGB vs RGB's
// side 1 in L*a*b* entry, and Density's n-factor (dot gain, Yule-Nielsen);
// and the modes that make more boxes editable as a walked window opens.
#pragma once
#include "app/widgets/text_field.h"
#include "tools/density/density_window.h"
#include "tools/rgb/window1.h"

namespace WalkSupport {

inline Window1& labEntry() {
    Window1& w = Window1::instance();
    w.Show();
    if (!w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(true);
    if (w.Sp1LabList->ListIndex() != 0) w.Sp1LabList->setListIndex(0);
    if (w.Sp1D50->Value()) w.Sp1D50->setValue(false);  // an earlier test's tick
    return w;
}

inline TextField* nFactor() {
    Density& d = Density::instance();
    d.show();
    if (d.D_TestSel->ListIndex() != 1) d.D_TestSel->setListIndex(1);  // dot gain
    if (d.D_EqSel->ListIndex() != 1) d.D_EqSel->setListIndex(1);    // Yule-Nielsen
    return d.D_nFactorIN;
}

// The modes that make more boxes editable, set when the window opens.
inline void reachEveryBox(QWidget& w) {
    if (auto* d = qobject_cast<Density*>(&w)) {
        d->D_TestSel->setListIndex(1);  // dot gain, whose formulas include Yule-Nielsen
        d->D_EqSel->setListIndex(1);
    } else if (auto* r = qobject_cast<Window1*>(&w)) {
        r->Sp2LabIn->setValue(true);
    }
}

}  // namespace WalkSupport
