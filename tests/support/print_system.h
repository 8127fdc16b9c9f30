// A print system of the test's own, as the toolkit's printers meet it:
// cupsd, the print system's daemon, on the run's socket (CUPS_SERVER, set
// by the run's home: run_home.h) with its spool and settings in a temporary
// folder of its own, and one printer, kPrinter, a queue that hands each job
// as it is to a device that records it: the job's options, as the print
// system gives them to a printer's driver, and its document. Started and
// ended with the object (the daemon ends with the test however it ends).
//
// A job's pages are read back as the print system prints them: the pages
// of its "page-ranges" and "page-set" (counted over the document's pages as
// it came) and in the order of its "outputorder".
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPrinterInfo>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <climits>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/pdf_pages.h"
#include "support/program_places.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"

namespace TestSupport {

class PrintSystem {
public:
    static constexpr const char* kPrinter = "velquor-stand-in";

    // A job as the printer received it: its options, the copies among them.
    struct Job {
        std::map<std::string, std::string> options;
        std::filesystem::path document;

        std::string option(const std::string& name) const {
            const auto it = options.find(name);
            return it == options.end() ? std::string() : it->second;
        }
        // The pages (from 1) of the document that the print system prints,
        // in the order they come out.
        std::vector<int> printedPages() const {
            const int count = pdfinfoPages(document.string());
            std::vector<int> out;
            const std::string set = option("page-set");
            for (int page = 1; page <= count; ++page)
                if (inRanges(option("page-ranges"), page) &&
                    (set.empty() || set == "all" || (set == "odd") == (page % 2 == 1)))
                    out.push_back(page);
            if (option("outputorder") == "reverse") std::reverse(out.begin(), out.end());
            return out;
        }
        // The text of each page the print system prints, in that order.
        std::vector<std::string> printedTexts() const {
            const std::vector<std::string> all = pdfPageTexts(document.string());
            std::vector<std::string> out;
            for (int page : printedPages()) out.push_back(all[static_cast<std::size_t>(page - 1)]);
            return out;
        }
    };

    // Why the print system cannot run here; "" where it can.
    static std::string unavailable() {
        if (!std::filesystem::exists(daemon())) return "cupsd (Debian's cups-daemon) is not installed";
        if (!std::filesystem::exists(exec())) return "cupsd's cups-exec is not installed";
        const char* server = std::getenv("CUPS_SERVER");
        if (!server || *server != '/') return "the run has no print system of its own (CUPS_SERVER)";
        return {};
    }

    PrintSystem() {
        if (!unavailable().empty()) return;
        for (const std::filesystem::path& place : temporaryPlaces())
            if (whyFolderRefuses(place, {}).empty() && whyFolderRunsNoPrograms(place).empty()) {
                folder_.emplace(place);
                break;
            }
        if (!folder_) {
            why_ = "no temporary folder runs programs (the printer's device is one)";
            return;
        }
        const std::filesystem::path& f = folder_->path();
        for (const char* sub :
             {"root", "spool", "spool/tmp", "cache", "state", "log", "bin/backend", "bin/daemon", "jobs"})
            std::filesystem::create_directories(f / sub);
        std::filesystem::create_symlink(exec(), f / "bin/daemon/cups-exec");
        // The device: each job's copies and options (its fourth and fifth
        // arguments) and document (a file named sixth, else its input), each
        // file renamed into place whole, the document last.
        const std::string jobs = quoted((f / "jobs").string());
        writeFile(f / "bin/backend/record",
                  "#!/bin/sh\n"
                  "[ $# -eq 0 ] && { echo 'direct record \"Unknown\" \"Job recorder\"'; exit 0; }\n"
                  "printf 'copies=%s %s\\n' \"$4\" \"$5\" > " + jobs + "/\"$1\".options.part && mv " + jobs + "/\"$1\".options.part " +
                      jobs + "/\"$1\".options || exit 1\n"
                  "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > " + jobs + "/\"$1\".pdf.part && mv " + jobs +
                      "/\"$1\".pdf.part " + jobs + "/\"$1\".pdf || exit 1\n");
        // Run by cupsd as root only where no other user may change it.
        std::filesystem::permissions(f / "bin/backend/record", std::filesystem::perms::owner_all);
        writeFile(f / "root/cups-files.conf",
                  "ServerRoot " + (f / "root").string() + "\nRequestRoot " + (f / "spool").string() +
                      "\nTempDir " + (f / "spool/tmp").string() + "\nCacheDir " + (f / "cache").string() +
                      "\nStateDir " + (f / "state").string() + "\nServerBin " + (f / "bin").string() +
                      "\nErrorLog " + (f / "log/error_log").string() + "\nAccessLog " +
                      (f / "log/access_log").string() + "\nPageLog " + (f / "log/page_log").string() +
                      "\nPrintcap " + (f / "state/printcap").string() + "\nFileDevice No\n");
        writeFile(f / "root/cupsd.conf", "Listen " + std::string(std::getenv("CUPS_SERVER")) +
                                             "\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n"
                                             "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n"
                                             "</Policy>\n");
        writeFile(f / "root/printers.conf", std::string("<Printer ") + kPrinter +
                                                ">\nInfo Velquor's stand-in\nDeviceURI record:/jobs\nState Idle\n"
                                                "Accepting Yes\nShared No\n</Printer>\n");
        std::filesystem::remove(std::getenv("CUPS_SERVER"));  // one an earlier daemon left
        log_ = (f / "log/cupsd").string();
        const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        pid_ = spawnChild({daemon().string(), "-f", "-c", (f / "root/cupsd.conf").string(), "-s",
                           (f / "root/cups-files.conf").string()},
                          {}, {out, out});
        if (out >= 0) ::close(out);
        // Ready as the toolkit lists the printer.
        const bool listed = QTest::qWaitFor(
            [this] { return ended() || !QPrinterInfo::printerInfo(QString::fromLatin1(kPrinter)).isNull(); }, 60000);
        if (!listed || ended()) why_ = "the print system did not start: " + log();
    }
    ~PrintSystem() {
        if (ended()) return;
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;

    // Why it is not running; "" where it runs with its printer listed.
    std::string whyNot() const { return unavailable().empty() ? why_ : unavailable(); }

    // The daemon's messages and errors.
    std::string log() const {
        std::string text = readAll(log_);
        if (folder_) text += readAll(folder_->path() / "log/error_log");
        return text;
    }

    // The jobs the printer has received whole, by their numbers.
    std::vector<int> jobNumbers() const {
        std::vector<int> out;
        if (!folder_) return out;
        for (const auto& e : std::filesystem::directory_iterator(folder_->path() / "jobs"))
            if (e.path().extension() == ".pdf") out.push_back(std::stoi(e.path().stem().string()));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The job of the number, once the printer has it whole, within the time.
    std::optional<Job> job(int number, int milliseconds = 60000) const {
        if (!folder_) return std::nullopt;
        const std::filesystem::path document = folder_->path() / "jobs" / (std::to_string(number) + ".pdf");
        if (!QTest::qWaitFor([&] { return std::filesystem::exists(document); }, milliseconds)) return std::nullopt;
        Job j;
        j.document = document;
        j.options = parsedOptions(readAll(folder_->path() / "jobs" / (std::to_string(number) + ".options")));
        return j;
    }

private:
    static std::filesystem::path daemon() { return "/usr/sbin/cupsd"; }
    static std::filesystem::path exec() { return "/usr/lib/cups/daemon/cups-exec"; }

    // Whether the daemon has ended (then no longer waited for).
    bool ended() {
        if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) != 0) pid_ = -1;
        return pid_ <= 0;
    }

    static std::string quoted(const std::string& path) {
        std::string out = "'";
        for (char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    static std::string readAll(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The print system's options as it gives them to a driver: name=value
    // apart by blanks, a value quoted or with backslashes where it holds a
    // blank; a name alone is true.
    static std::map<std::string, std::string> parsedOptions(const std::string& text) {
        std::map<std::string, std::string> out;
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            std::string name, value;
            while (i < text.size() && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i])))
                name += text[i++];
            if (i < text.size() && text[i] == '=') {
                ++i;
                char quote = 0;
                for (; i < text.size(); ++i) {
                    const char c = text[i];
                    if (c == '\\' && i + 1 < text.size()) value += text[++i];
                    else if (quote && c == quote) quote = 0;
                    else if (!quote && (c == '\'' || c == '"')) quote = c;
                    else if (!quote && std::isspace(static_cast<unsigned char>(c))) break;
                    else value += c;
                }
            } else {
                value = "true";
            }
            if (!name.empty()) out[name] = value;
        }
        return out;
    }

    // Whether the page is in the print system's page ranges ("1,3-5,7-";
    // none: every page).
    static bool inRanges(const std::string& ranges, int page) {
        if (ranges.empty()) return true;
        std::stringstream list(ranges);
        for (std::string range; std::getline(list, range, ',');) {
            const std::size_t dash = range.find('-');
            const int first = dash == 0 ? 1 : std::stoi(range.substr(0, dash));
            const int last = dash == std::string::npos ? first
                             : dash + 1 == range.size() ? INT_MAX
                                                        : std::stoi(range.substr(dash + 1));
            if (first <= page && page <= last) return true;
        }
        return false;
    }

    std::optional<TempDir> folder_;
    std::string why_, log_;
    pid_t pid_ = -1;
};

}  // namespace TestSupport
