// The UV-filter file of the group "Backings / UV filter": "Save..." writes
// the filter in use as a one-row CGATS.17 file (".txt" added, a different
// existing file replaced only after asking) and shows its name; "Load..."
// takes one checked 10 nm spectrum from a file as the filter, names it after
// the file, withdraws the "Paper w/filter" reading made with the old filter
// and recomputes, every step or, on an error, none.
#include <QStandardPaths>
#include <filesystem>

#include "app/exception_text.h"
#include "app/file_types.h"
#include "instruments/poll_pause.h"
#include "app/report_save.h"
#include "instruments/text.h"
#include "io/one_spectrum_load.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

namespace fs = std::filesystem;

std::string documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

// EM-34 and EM-36 as this file words them.
std::string notWriteableText(const std::string& number, const std::string& name) {
    return "(EM-" + number + ") The < " + name +
           " > file may be opened in another program, or access may be restricted.\nThe data was NOT saved!";
}

}  // namespace

WhitenessFilterFile::Snapshot Whiteness::filterSnapshot() const {
    namespace GV = GlobalVariables;
    WhitenessFilterFile::Snapshot s;
    for (std::size_t j = 0; j < 36 && j < GV::Wh_UVfilter.size(); ++j) s.filter[j] = GV::Wh_UVfilter[j];
    s.fromInstrument = Wh_FilterFromInstrument;
    s.origin = fileOrigin();
    return s;
}

void Whiteness::Wh_saveFilter_Action() {
    namespace GV = GlobalVariables;
    PollPause pause;
    try {
        const std::string text = WhitenessFilterFile::build(filterSnapshot(), Instruments::EOL);
        if (GV::PrefLastFolderSaveUVfilter.empty()) GV::PrefLastFolderSaveUVfilter = documentsFolder();
        std::string start = GV::PrefLastFolderSaveUVfilter;
        // The dialog asks about the .txt file the filter goes to, whatever was typed.
        Messages::SaveNaming naming;
        naming.name = [](const std::string& path, const std::string&) { return WhitenessFilterFile::txtTarget(path); };
        const Messages::SaveChoice choice =
            Messages::saveFileAndFilter("Save UV filter data", "UV filter file name", start, GV::Wh_filterName,
                                        FileTypes::qtFilter(FileTypes::Text().displayName), naming);
        if (choice.path.empty()) return;
        const std::string& target = choice.path;
        if (ReportSave::write(target, text, notWriteableText) != ReportSave::Outcome::Saved) return;
        // Remembered once the filter is there, never for a save that failed.
        GV::PrefLastFolderSaveUVfilter = fs::path(target).parent_path().string();
        QString shown = QString::fromStdString(fs::path(target).filename().string());
        shown.chop(4);
        showFilterName(shown, QColor::fromRgb(kNameGreen));
    } catch (const std::exception&) {
        Messages::show(ReportSave::unknownExceptionText());
    }
}

void Whiteness::Wh_loadFilter_Action() {
    const std::optional<OneSpectrumLoad::Loaded> loaded =
        OneSpectrumLoad::ask("Open a File which contains one UV FILTER spectrum", GlobalVariables::PrefLastFolderOpenUVfilter);
    if (!loaded) return;
    if (const auto why = WhitenessFilterFile::unusable(loaded->spectrum, loaded->fileName)) {
        Messages::show(*why);
        return;
    }
    applyLoadedFilter(loaded->spectrum, loaded->baseName);
}

namespace {

// What taking a filter in changes, kept so that a failure puts it all back.
struct FilterState {
    std::vector<double> uvFilter, spectrumVector;
    std::string filterName;
    std::array<double, 36> curve{};
    std::array<std::array<GlobalVariables::Integer, 36>, 2> points{};
    bool fromInstrument = false, paperHeld = false, filterHeld = false, boxEnabled = false, swatchShown = false;
    WhitenessCompute::Inputs inputs;
    WhitenessCompute::Results results;
    QString fieldText;
    QColor fieldColour, filterLamp, paperLamp;
    std::array<QString, 9> data;
    std::array<QString, 4> hints;
    std::array<QPalette, 4> hintPalettes;

    explicit FilterState(const Whiteness& w) {
        namespace GV = GlobalVariables;
        uvFilter = GV::Wh_UVfilter;
        spectrumVector.assign(GV::spectrumVector.begin(), GV::spectrumVector.end());
        filterName = GV::Wh_filterName;
        curve = w.WhSpectrum[5];
        points = w.WhSpectrumCanvas[5];
        fromInstrument = w.Wh_FilterFromInstrument;
        paperHeld = w.inputPresent[2];
        filterHeld = w.backingPresent[2];
        boxEnabled = w.WhShowBox[2]->isEnabled();
        swatchShown = !w.WhShowColor[2]->isHidden();
        inputs = w.inputs;
        results = w.results;
        fieldText = w.WhBackField->text();
        fieldColour = w.WhBackField->TextColor();
        filterLamp = w.WhBackingStatus[2]->fill();
        paperLamp = w.WhStatus[2]->fill();
        for (int i = 0; i < 9; ++i) data[static_cast<std::size_t>(i)] = w.WhData[i]->text();
        for (int i = 0; i < 4; ++i) {
            hints[static_cast<std::size_t>(i)] = w.WhMsgText[i]->text();
            hintPalettes[static_cast<std::size_t>(i)] = w.WhMsgText[i]->palette();
        }
    }

    void restore(Whiteness& w) const {
        namespace GV = GlobalVariables;
        GV::Wh_UVfilter = uvFilter;
        std::copy(spectrumVector.begin(), spectrumVector.end(), GV::spectrumVector.begin());
        w.WhSpectrum[5] = curve;
        w.WhSpectrumCanvas[5] = points;
        w.Wh_FilterFromInstrument = fromInstrument;
        w.inputPresent[2] = paperHeld;
        w.backingPresent[2] = filterHeld;
        w.WhShowBox[2]->setEnabled(boxEnabled);
        w.WhShowColor[2]->setVisible(swatchShown);
        w.inputs = inputs;
        w.results = results;
        {
            const QSignalBlocker quiet(w.WhBackField);  // the text as it was, not cleaned again
            w.showFilterName(fieldText, fieldColour);
        }
        GV::Wh_filterName = filterName;
        w.WhBackingStatus[2]->setFill(filterLamp);
        w.WhStatus[2]->setFill(paperLamp);
        for (int i = 0; i < 9; ++i) w.WhData[i]->setText(data[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 4; ++i) {
            w.WhMsgText[i]->setText(hints[static_cast<std::size_t>(i)]);
            w.WhMsgText[i]->setPalette(hintPalettes[static_cast<std::size_t>(i)]);
        }
        w.WhCanvas->update();
        w.WhText[10]->update();
    }
};

}  // namespace

bool Whiteness::withFilterRollback(const std::function<void()>& steps) {
    const FilterState before(*this);
    try {
        steps();
        return true;
    } catch (const std::exception& e) {
        before.restore(*this);
        Messages::show(Errors::exceptionReport(
            "(Exception error) An Exception error occured while loading the UV filter. The UV filter in use is kept.", e));
    }
    return false;
}

void Whiteness::applyLoadedFilter(const std::array<double, 36>& filter, const std::string& name) {
    namespace GV = GlobalVariables;
    withFilterRollback([&] {
        std::copy(filter.begin(), filter.end(), GV::spectrumVector.begin());
        GV::Wh_UVfilter.assign(filter.begin(), filter.end());
        WhSpectrum[5] = filter;
        Wh_CanvasGen(5);
        backingPresent[2] = true;
        WhBackingStatus[2]->setFill(QColor::fromRgb(kGreen));
        GV::Wh_filterName = name;
        showFilterName(QString::fromStdString(name), QColor::fromRgb(kNameGreen));
        Wh_FilterFromInstrument = false;
        WhData[2]->setText(QString());
        inputPresent[2] = false;
        WhStatus[2]->setFill(QColor::fromRgb(kRed));
        WhShowBox[2]->setEnabled(false);
        WhShowColor[2]->hide();
        WhData[6]->setText(QString());
        if (!inputPresent[1]) WhMsgText[1]->setText(QStringLiteral("(Req.: Paper on Wh or w/filter)"));
        WhData[8]->setText(QString());
        WhMsgText[3]->setText(QStringLiteral("(Req.: Paper on Wh, w/filter)"));
        results.brightness[1] = 0;
        WhCanvas->update();
        WhText[10]->update();
        Wh_Compute();
    });
}
