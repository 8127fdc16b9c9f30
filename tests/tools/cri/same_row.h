// Two processed rows alike to the last bit in every metric, for the tests
// that compare a row computed one way with the row computed another.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "tools/cri/cri_processing.h"

namespace CriTest {

inline void expectSameRow(const CRIProcessing::ProcessedRow& a, const CRIProcessing::ProcessedRow& b) {
    EXPECT_EQ(a.TEST_Brightness, b.TEST_Brightness);
    EXPECT_EQ(a.TEST_CCT, b.TEST_CCT);
    EXPECT_EQ(a.TEST_Duv, b.TEST_Duv);
    EXPECT_EQ(a.REF_spectrum5nm, b.REF_spectrum5nm);
    EXPECT_EQ(a.CRI_Ri, b.CRI_Ri);
    EXPECT_EQ(a.CQS_Qi, b.CQS_Qi);
    EXPECT_EQ(a.CRI2012_Ri, b.CRI2012_Ri);
    EXPECT_EQ(a.MCRI_Si, b.MCRI_Si);
    for (const auto& [x, y] : {std::pair{&a.TM3015, &b.TM3015}, std::pair{&a.TM3018, &b.TM3018}}) {
        EXPECT_EQ(x->REF_CCTstring, y->REF_CCTstring);
        EXPECT_EQ(x->REF_spectrum, y->REF_spectrum);
        EXPECT_EQ(x->Ri, y->Ri);
        EXPECT_EQ(x->JabM, y->JabM);
        EXPECT_EQ(x->CVG, y->CVG);
    }
}

}  // namespace CriTest
