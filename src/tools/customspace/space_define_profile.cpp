// "Save profile": the space as the dialog shows it, as an ICC RGB profile.
// Saving commits nothing; the fields and the stored space stay as they are.
#include <QDate>
#include <QFileInfo>
#include <QRadioButton>
#include <filesystem>
#include <ios>

#include "app/file_types.h"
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

void SpaceDefine::SaveProfileButton_Action() {
    try {
        const auto value = [this](const EntryField* f) { return numbers_.read(f->text().toStdString()); };
        ProfileSpec spec;
        spec.whiteX = value(illuminInfo[0]);
        spec.whiteY = value(illuminInfo[1]);
        for (std::size_t k = 0; k < 3; ++k) spec.primaries[k] = {value(primaryInfo[3 * k]), value(primaryInfo[3 * k + 1])};
        const auto curve = profileCurve(value(gammaInfo[0]), value(gammaInfo[1]), value(gammaInfo[2]),
                                        value(gammaInfo[3]), value(gammaSimpleInv));
        if (const auto* refusal = std::get_if<std::string>(&curve)) {
            Messages::show(*refusal);
            return;
        }
        spec.curve = std::get<ProfileCurve>(curve);
        const QString description = spaceName->text().isEmpty() ? spaceSel->currentText() : spaceName->text();
        spec.description = description.toStdWString();
        spec.year = QDate::currentDate().year();

        const ProfileResult made = buildProfile(spec, tagWriter);
        if (made.descriptionFailed) Messages::show(kProfileDescFailed);
        if (made.bytes.empty()) {
            Messages::show(made.error);
            return;
        }
        const FileType& type = ExtensionButton[0]->isChecked() ? FileTypes::ICC() : FileTypes::ICM();
        const std::string path = Messages::saveFile("", "", safeFileName(description.toStdString()),
                                                    FileTypes::qtFilter(type.displayName));
        if (path.empty()) {
            Messages::show(kProfileNotSaved);
            return;
        }
        const std::string name = std::filesystem::path(path).filename().string();
        if (!writeable(path)) {
            Messages::show(fileText("file", name));
            return;
        }
        try {
            Files::writeWhole(path, std::string_view(reinterpret_cast<const char*>(made.bytes.data()), made.bytes.size()));
        } catch (const Files::WriteError&) {
            Messages::show(fileText("profile", name));
        }
    } catch (const std::exception& e) {
        Messages::show("(Exception error) An Exception error occured when saving the profile.\n" + std::string(e.what()) +
                       " Error No.: " + std::to_string(Errors::errorNumber(e)) + "\nPlease contact Orvanel for help.");
    }
}

}  // namespace CustomSpace
