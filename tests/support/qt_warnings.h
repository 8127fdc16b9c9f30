// Qt's warnings while a test runs, so that a test can require that an action
// gives none (debug and info messages are not kept).
#pragma once
#include <QtGlobal>
#include <string>
#include <vector>

namespace TestSupport {

// Records Qt's warnings from its construction (the record starts empty) to
// its end, when the previous message handler is back.
class QtWarnings {
public:
    QtWarnings() {
        seen().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) seen().push_back(text.toStdString());
        });
    }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    static std::vector<std::string>& seen() {
        static std::vector<std::string> s;
        return s;
    }
    // The warnings less those of the offscreen platform about what it cannot
    // do ("This plugin does not support raise()" and the like).
    static std::vector<std::string> ofTheProgram() {
        std::vector<std::string> out;
        for (const std::string& w : seen())
            if (w.rfind("This plugin does not support", 0) != 0) out.push_back(w);
        return out;
    }

private:
    QtMessageHandler previous_;
};

}  // namespace TestSupport
