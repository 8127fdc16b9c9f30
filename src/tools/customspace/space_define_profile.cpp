// "Save profile": the space as the dialog shows it, as an ICC RGB profile,
// once its fields pass OK's checks. Saving commits nothing; the fields and
// the stored space stay as they are.
#include <QDate>
#include <QFileInfo>
#include <QRadioButton>
#include <filesystem>
#include <ios>

#include "app/file_types.h"
#include "app/report_save.h"
#include "platform/error_number.h"
#include "platform/message_service.h"
#include "platform/whole_file.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/space_export.h"
#include "tools/customspace/space_profile.h"

namespace CustomSpace {
namespace {

std::string fileText(const char* word, const std::string& name) {
    return "The < " + name + " > " + word + " may be opened in another program, or access may be restricted.\n" +
           kProfileNotSaved;
}

// A file that exists and cannot be written, or a folder that takes no new file.
bool writeable(const std::string& path) {
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists()) return target.isFile() && target.isWritable();
    const QFileInfo folder(target.absolutePath());
    return folder.isDir() && folder.isWritable();
}

}  // namespace

std::variant<ProfileSpec, std::string> SpaceDefine::profileSpec() const {
    // The profile always rests on the fields, so they pass every check of OK
    // for a space of the user's own.
    const ShownSpace s = shownSpace();
    if (auto refusal = spaceRefusal(s, true)) return *std::move(refusal);
    ProfileSpec spec;
    spec.whiteX = s.white[0];
    spec.whiteY = s.white[1];
    for (std::size_t k = 0; k < 3; ++k) spec.primaries[k] = {s.primaries[k][0], s.primaries[k][1]};
    auto curve = profileCurve(s.detailed[0], s.detailed[1], s.detailed[2], s.detailed[3],
                              numbers_.read(gammaSimpleInv->text().toStdString()));
    if (auto* refusal = std::get_if<std::string>(&curve)) return std::move(*refusal);
    spec.curve = std::get<ProfileCurve>(curve);
    const QString description = spaceName->text().isEmpty() ? spaceSel->currentText() : spaceName->text();
    spec.description = description.toStdWString();
    spec.year = QDate::currentDate().year();
    return spec;
}

void SpaceDefine::SaveProfileButton_Action() {
    try {
        const auto checked = profileSpec();
        if (const auto* refusal = std::get_if<std::string>(&checked)) {
            Messages::show(*refusal);
            return;
        }
        const ProfileSpec& spec = std::get<ProfileSpec>(checked);
        const ProfileResult made = buildProfile(spec, tagWriter);
        if (made.descriptionFailed) Messages::show(kProfileDescFailed);
        if (made.bytes.empty()) {
            Messages::show(made.error);
            return;
        }
        const FileType& type = ExtensionButton[0]->isChecked() ? FileTypes::ICC() : FileTypes::ICM();
        const std::string fileName = safeFileName(QString::fromStdWString(spec.description).toStdString());
        const std::string path = Messages::saveFile("", "", fileName, FileTypes::qtFilter(type.displayName));
        if (path.empty()) {
            Messages::show(kProfileNotSaved);
            return;
        }
        const std::string name = std::filesystem::path(path).filename().string();
        if (!writeable(path)) {
            Messages::show(fileText("file", name) + ReportSave::refusalLine(path));
            return;
        }
        try {
            Files::writeWhole(path, std::string_view(reinterpret_cast<const char*>(made.bytes.data()), made.bytes.size()));
        } catch (const Files::WriteError& e) {
            Messages::show(fileText("profile", name) + ReportSave::reasonLine(e));
        }
    } catch (const std::exception& e) {
        Messages::show("(Exception error) An Exception error occured when saving the profile.\n" + std::string(e.what()) +
                       " Error No.: " + std::to_string(Errors::errorNumber(e)) + "\nPlease contact Orvanel for help.");
    }
}

}  // namespace CustomSpace
