// Spectra whose values the tools cannot compute with (1e308, or 1e306 after
// "Scale R to 1"), through every window's file roads (Load..., drops) and
// instrument readings: each file is refused once with its reason, nothing
// is taken, shown or written, and no window shows a non-finite number.
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>

#include "app/measuring_conditions.h"
#include "app/measuring_sequence.h"
#include "app/widgets/list_box.h"
#include "app_fixture.h"
#include "colour/spectral/computable_values.h"
#include "io/import_text.h"
#include "support/i1pro_standins.h"
#include "tools/cri/cri_window.h"
#include "tools/density/density_window.h"
#include "tools/iso3664/iso3664_window.h"
#include "tools/mi/mi_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/ral/ral_window.h"
#include "tools/rereradod/fc_window.h"
#include "tools/whiteness/whiteness_window.h"

using namespace AppTestSupport;

namespace {

// Every text a window shows (labels, fields, list cells) and which cells are selected.
std::vector<QString> shown(QWidget& window) {
    std::vector<QString> out;
    for (QLabel* l : window.findChildren<QLabel*>()) out.push_back(l->text());
    for (QLineEdit* e : window.findChildren<QLineEdit*>()) out.push_back(e->text());
    for (QTextEdit* e : window.findChildren<QTextEdit*>()) out.push_back(e->toPlainText());
    for (QAbstractItemView* v : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m) continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) out.push_back(m->index(r, c).data().toString());
        if (v->selectionModel())
            for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
                out.push_back(QStringLiteral("selected %1,%2").arg(i.row()).arg(i.column()));
    }
    return out;
}

void expectNothingNonFinite(const std::vector<QString>& texts) {
    static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& t : texts) EXPECT_FALSE(nonFinite.match(t).hasMatch()) << t.toStdString();
}

class ValuesTooLarge : public AppTest {
protected:
    // A 10 nm CGATS file of the given spectra.
    std::string write(const std::string& name, const std::vector<double>& values) {
        const std::filesystem::path path = dir.path() / name;
        std::ostringstream out;
        out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += 10) out << "\tnm" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << values.size() << "\nBEGIN_DATA\n" << std::setprecision(17);
        for (std::size_t i = 0; i < values.size(); ++i) {
            out << i + 1;
            for (int nm = 380; nm <= 730; nm += 10) out << "\t" << values[i];
            out << "\n";
        }
        out << "END_DATA\n";
        TestSupport::writeFile(path, out.str());
        return path.string();
    }
    // The texts of the messages and questions from request `from` on.
    std::vector<std::string> texts(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < messages.requests().size(); ++i)
            if (const Messages::Request& r = messages.requests()[i];
                r.kind == Messages::Kind::Message || r.kind == Messages::Kind::Question)
                out.push_back(r.text);
        return out;
    }
    std::vector<std::string> requestsOf(Messages::Kind kind, std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < messages.requests().size(); ++i)
            if (messages.requests()[i].kind == kind) out.push_back(messages.requests()[i].text);
        return out;
    }
};

QList<QUrl> urls(const std::string& path) { return {QUrl::fromLocalFile(QString::fromStdString(path))}; }

// Windows × file roads × files: the one message, once; no dialog beyond the
// scale question; nothing saved; every shown text and selection as before.
TEST_F(ValuesTooLarge, EveryFileRoadRefusesTheFileOnce) {
    enum class Scale { None, Keep, ScaleTo1 };
    struct Road {
        const char* name;
        int row;
        bool oneSpectrum;  // the road takes files of one spectrum only
        Scale scale;
        std::function<void(ToolWindow&, const std::string& path, Messages::Recorder&)> load;
    };
    const auto button = [](const std::string& path, Messages::Recorder& m) { m.queue({0, path}); };
    const std::vector<Road> roads = {
        {"CRI Load", ToolTable::CRI, false, Scale::None,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             static_cast<CRI&>(w).CRI_loadData->click();
         }},
        {"CRI drop", ToolTable::CRI, false, Scale::None,
         [](ToolWindow& w, const std::string& p, Messages::Recorder&) {
             auto& cri = static_cast<CRI&>(w);
             ASSERT_TRUE(cri.dropFiles(urls(p)));
             cri.DropTimer->DropTimer_Action();
         }},
        {"MI reflectance Load, No change", ToolTable::MI, false, Scale::Keep,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             m.queue({0});  // "No change"
             static_cast<MI&>(w).MI_loadData_Action(1);
         }},
        {"MI reflectance Load, Scale R to 1", ToolTable::MI, false, Scale::ScaleTo1,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             m.queue({1});  // "Scale R to 1"
             static_cast<MI&>(w).MI_loadData_Action(0);
         }},
        {"MI reflectance drop", ToolTable::MI, false, Scale::Keep,
         [](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             auto& mi = static_cast<MI&>(w);
             m.queue({0});
             ASSERT_TRUE(mi.MI_loadData_DropObject(0, urls(p)));
             mi.DropTimer_Action();
         }},
        {"MI ambient Load", ToolTable::MI, true, Scale::None,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             static_cast<MI&>(w).MI_loadAMBIENT_Action(0);
         }},
        {"MI ambient drop", ToolTable::MI, true, Scale::None,
         [](ToolWindow& w, const std::string& p, Messages::Recorder&) {
             auto& mi = static_cast<MI&>(w);
             ASSERT_TRUE(mi.MI_loadAMBIENT_DropObject(1, urls(p)));
             mi.DropTimer_Action();
         }},
        {"ISO 3664 Load", ToolTable::ISO3664, true, Scale::None,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             static_cast<ISO3664&>(w).ISO_loadData->click();
         }},
        {"ISO 3664 drop", ToolTable::ISO3664, true, Scale::None,
         [](ToolWindow& w, const std::string& p, Messages::Recorder&) {
             auto& iso = static_cast<ISO3664&>(w);
             ASSERT_TRUE(iso.ISO_loadData_DropObject(urls(p)));
             iso.DropTimer->DropTimer_Action();
         }},
        {"RAL Load, No change", ToolTable::RAL, false, Scale::Keep,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             m.queue({0});
             static_cast<RAL&>(w).RAL_loadData->click();
         }},
        {"RAL Load, Scale R to 1", ToolTable::RAL, false, Scale::ScaleTo1,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             m.queue({1});
             static_cast<RAL&>(w).RAL_loadData->click();
         }},
        {"RAL drop", ToolTable::RAL, false, Scale::Keep,
         [](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             auto& ral = static_cast<RAL&>(w);
             m.queue({0});
             ASSERT_TRUE(ral.RAL_loadData_DropObject(urls(p)));
             ral.DropTimer->DropTimer_Action();
         }},
        {"Whiteness UV filter Load", ToolTable::Whiteness, true, Scale::None,
         [&](ToolWindow& w, const std::string& p, Messages::Recorder& m) {
             button(p, m);
             static_cast<Whiteness&>(w).Wh_loadFilter->click();
         }},
    };
    struct File {
        const char* name;
        std::vector<double> values;
    };
    const std::vector<File> many = {{"three-huge.txt", {1e308, 1e308, 1e308}},
                                    {"one-good-then-largest.txt", {0.4, 1.7e308, -1e308}},
                                    {"beyond-limit.txt", {2e32, 2e32}}};
    const std::vector<File> one = {{"huge.txt", {1e308}}, {"negative.txt", {-1e308}}, {"beyond-limit.txt", {2e32}}};
    for (const Road& road : roads) {
        for (const File& file : road.oneSpectrum ? one : many) {
            SCOPED_TRACE(std::string(road.name) + " / " + file.name);
            closeAllWindows();
            ToolWindow& w = ToolTable::window(road.row);
            processEvents();
            const auto before = shown(w);
            const std::string path = write(file.name, file.values);
            const std::size_t from = messages.requests().size();
            road.load(w, path, messages);
            processEvents();
            EXPECT_EQ(texts(from), std::vector<std::string>{ImportText::valuesTooLarge(file.name)});
            const std::vector<std::string> modals = requestsOf(Messages::Kind::Modal, from);
            EXPECT_EQ(modals, road.scale == Scale::None ? std::vector<std::string>{}
                                                        : std::vector<std::string>{"SelectScaleDialog"});
            EXPECT_TRUE(requestsOf(Messages::Kind::SaveFile, from).empty());
            // Every queued answer was taken by its own request.
            const std::size_t dialogs = requestsOf(Messages::Kind::OpenFile, from).size();
            ASSERT_EQ(messages.requests().size() - from, dialogs + modals.size() + 1);
            const auto after = shown(w);
            EXPECT_EQ(after, before);
            expectNothingNonFinite(after);
        }
    }
}

// The file keeps its reason: a scale that brings the values within reach
// takes the file (here into RAL's conversion, which then asks where to save).
TEST_F(ValuesTooLarge, ScaledWithinTheLimitTheFileIsTaken) {
    ToolWindow& w = ToolTable::window(ToolTable::RAL);
    const std::string path = write("percent.txt", {1.5e31, 40});
    messages.queue({0, path});
    messages.queue({0});  // "No change"
    static_cast<RAL&>(w).RAL_loadData->click();
    EXPECT_EQ(texts(), std::vector<std::string>{ImportText::valuesTooLarge("percent.txt")});
    const std::size_t from = messages.requests().size();
    messages.queue({0, path});
    messages.queue({1});  // "Scale R to 1": 1.5e29 and 0.4
    messages.queue({0, ""});  // the save dialog, cancelled
    static_cast<RAL&>(w).RAL_loadData->click();
    EXPECT_TRUE(texts(from).empty()) << ::testing::PrintToString(texts(from));
    EXPECT_EQ(requestsOf(Messages::Kind::SaveFile, from).size(), 1u);
}

class ValuesTooLargeRead : public ValuesTooLarge {
protected:
    void SetUp() override {
        ValuesTooLarge::SetUp();
        StandIns::reset();
        sdk = StandIns::connect("i1Pro", false);
    }
    void TearDown() override {
        StandIns::release();
        ValuesTooLarge::TearDown();
    }
    Vendor::Sdk sdk{};
};

constexpr float kInf = std::numeric_limits<float>::infinity();

// The reading as the library gives it: non-finite or beyond the limit is
// refused with its own code, and the caller's values stay as they were.
TEST_F(ValuesTooLargeRead, TheSharedReadRefusesValuesItCannotComputeWith) {
    const Measuring::Family f = Measuring::family();
    for (float v : {kInf, -kInf, std::numeric_limits<float>::quiet_NaN(), 3e38f, 2e30f}) {
        SCOPED_TRACE(v);
        StandIns::setSpectrum(sdk, 0.5f);
        std::array<float, 36> s{};
        s.fill(0.5f);
        s[20] = v;
        StandIns::setSpectrum(sdk, s);
        StandIns::setTriStimulus(sdk, {40, v, 30});
        std::array<double, 36> spectrum{};
        spectrum.fill(7);
        std::array<double, 3> xyz{1, 2, 3};
        EXPECT_EQ(Measuring::readSpectrum(f, spectrum), Measuring::kValuesTooLarge);
        EXPECT_EQ(Measuring::readTriStimulus(f, xyz), Measuring::kValuesTooLarge);
        EXPECT_EQ(spectrum[20], 7);
        EXPECT_EQ(xyz, (std::array<double, 3>{1, 2, 3}));
    }
    StandIns::setSpectrum(sdk, 1e29f);
    std::array<double, 36> spectrum{};
    EXPECT_EQ(Measuring::readSpectrum(f, spectrum), 0);
    EXPECT_FLOAT_EQ(float(spectrum[0]), 1e29f);
    EXPECT_EQ(Measuring::readFailureText(Measuring::kValuesTooLarge),
              "The data from the instrument holds values too large to be summed as finite numbers.");
    EXPECT_EQ(Measuring::conditionReadFailureText(1, Measuring::kValuesTooLarge),
              "The M1 data from the instrument holds values too large to be summed as finite numbers.");
    EXPECT_EQ(Measuring::readFailureText(14), "Cannot get spectral data from the instrument (Error code: 14).");
}

// Windows that measure: the reason once, and nothing shown changes.
TEST_F(ValuesTooLargeRead, MeasuringWindowsTellTheReasonOnce) {
    struct Road {
        const char* name;
        int row;
        std::function<void(ToolWindow&)> measure;
    };
    const std::vector<Road> roads = {
        {"CRI", ToolTable::CRI, [](ToolWindow& w) { static_cast<CRI&>(w).CRI_getData_Action(); }},
        {"Density", ToolTable::Density, [](ToolWindow& w) { static_cast<Density&>(w).densityPaperGet_Action(); }},
        {"ISO 3664", ToolTable::ISO3664, [](ToolWindow& w) { static_cast<ISO3664&>(w).ISO_getData_Action(); }},
        {"MI", ToolTable::MI, [](ToolWindow& w) { static_cast<MI&>(w).MI_getData_Action(0); }},
        {"Munsell", ToolTable::Munsell, [](ToolWindow& w) { static_cast<Munsell&>(w).MunsellGet_Action(); }},
        {"RAL", ToolTable::RAL, [](ToolWindow& w) { static_cast<RAL&>(w).RALget_Action(); }},
        {"RereRadod", ToolTable::FC, [](ToolWindow& w) { static_cast<FC&>(w).FC_getData_Action(0); }},
        {"Whiteness", ToolTable::Whiteness, [](ToolWindow& w) { static_cast<Whiteness&>(w).Wh_getData_Action(0); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        closeAllWindows();
        StandIns::setSpectrum(sdk, kInf);
        StandIns::setTriStimulus(sdk, {kInf, kInf, kInf});
        ToolWindow& w = ToolTable::window(road.row);
        processEvents();
        const auto before = shown(w);
        const std::size_t from = messages.requests().size();
        road.measure(w);
        processEvents();
        // A calibration's prompts may come first; the reason once, last.
        const auto t = texts(from);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(std::count_if(t.begin(), t.end(),
                                [](const std::string& x) {
                                    return x.find(ComputableValues::kTooLargeReason) != std::string::npos;
                                }),
                  1);
        EXPECT_NE(t.back().find(ComputableValues::kTooLargeReason), std::string::npos) << t.back();
        const auto after = shown(w);
        EXPECT_EQ(after, before);
        expectNothingNonFinite(after);
    }
}

}  // namespace
