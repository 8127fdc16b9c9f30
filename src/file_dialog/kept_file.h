// A file that the dialog keeps something of the person's in, beside the
// preferences (kept_places.h, kept_view.h): written whole or not at all,
// its folder made first.
#pragma once
#include <QByteArray>
#include <QString>
#include <filesystem>
#include <functional>

namespace FileDialog::KeptFile {

// Writes the bytes to the file at target (where target() throws, nothing
// is written); the reason where it could not be written, "" once it is.
QString write(const std::function<std::filesystem::path()>& target, const QByteArray& bytes);

}  // namespace FileDialog::KeptFile
