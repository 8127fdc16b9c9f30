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

private:
    QtMessageHandler previous_;
};

}  // namespace TestSupport
