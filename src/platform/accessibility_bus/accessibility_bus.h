// What the accessibility bus (AT-SPI, which a screen reader reads) hears of
// the program beyond the framework's own bridge, which speaks for it there.
//
// Events: every accessibility event of the program passes one rule (the
// kit's) before the bus hears it; what the rule holds back no client ever
// hears. A client keeps what it read of an object (its name, description
// and states) until an event tells it otherwise, so the rule needs to know
// which objects a client has heard of: one it asked the bus about, or one
// whose event it was told.
//
// Selection: the framework offers no Selection interface on the bus, where
// a screen reader takes a pop-up's choice from it (the selected item of the
// pop-up, or of its list). An object the provider answers for offers one:
// the interface is in its list (GetInterfaces), NSelectedChildren counts
// its selected items and GetSelectedChild names each; IsChildSelected says
// whether a child of its own is among them. The interface only reads: a
// request to select or deselect changes nothing and answers false (a
// person chooses by the keys). A table whose rows a person selects offers
// one too, its selected cells (bus_row_selection). Everything else goes on
// to the framework.
// Text: the framework's bridge works a range's extent out as the union of
// every character's place, one request per character, which on a long note
// holds the program (and every other client) for seconds; and it never
// answers GetBoundedRanges (Qt 6.4 sends its reply in a type it has not
// registered with D-Bus, so the client waits out its time). Where the
// provider answers for an object's text, GetRangeExtents and
// GetBoundedRanges are answered from the lines the text lies on; any other
// object with a text has no stretches within a box. The text at, before
// or after an offset and the character there are answered by the layer
// for every object with a text, from one provider (bus_text_pieces: the
// toolkit's spin boxes answer them by a walk that never ends at the
// text's end). The other Text requests go on to the framework, which asks
// the object's own text interface.
// The layer puts itself before the framework's bridge as the bus comes up
// (accessibility switched on by a screen reader).
#pragma once
#include <QAccessible>
#include <QDBusObjectPath>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QDBusArgument;
class QDBusMessage;

namespace AccessibilityBus {

// The rule every event passes (false: no client hears it); set once.
using Rule = std::function<bool(QAccessibleEvent*)>;
void setRule(Rule rule);

// The events that pass go to `listener` instead of the bus (a test hears
// what a client would); nullptr: to the bus again.
void listen(QAccessible::UpdateHandler listener);

// Answers the requests clients have sent that wait now, and runs nothing
// else: a long step that holds the event loop (a load of many items) calls
// it between its items, so that a reader is answered at once and not at the
// step's next pass of events. Each reader's request waits for the one
// before it, and a reader asks several of each event it hears.
void answerWaiting();

// A client has heard of the object (asked the bus about it, or was told an
// event of it).
bool heardOf(QAccessibleInterface* object);
// The number of objects the layer holds as heard of.
std::size_t heardCount();

// The interfaces the object offers on the bus: the bridge's list
// (Bridge::interfaces, bridge_facts.h), and the layer's Selection where the
// object offers one.
QStringList interfacesOf(QAccessibleInterface& object);

// The items an object has selected; nothing: it offers no Selection.
using Selection = std::function<std::optional<std::vector<QAccessibleInterface*>>(QAccessibleInterface&)>;
void offerSelection(Selection selected);

// The extent on the screen of the characters start..end of an object's
// text (end -1: the text's end; an empty rectangle: no characters);
// nothing where the framework's bridge answers.
using TextExtent = std::function<std::optional<QRect>(QAccessibleInterface&, int start, int end)>;
void offerTextExtent(TextExtent extent);

// A stretch of a text: its offsets and its characters.
struct TextRange {
    int start = 0, end = 0;
    QString text;
};
// How a box takes the characters that stand partly outside it, along one
// axis (AT-SPI's clip types): all of them, none of those past its low
// edge, none past its high edge, or none past either.
enum class Clip { None = 0, Min = 1, Max = 2, Both = 3 };
// A stretch as the bus carries it, (iisv).
QDBusArgument& operator<<(QDBusArgument& a, const TextRange& r);
const QDBusArgument& operator>>(const QDBusArgument& a, TextRange& r);
// Makes a list of stretches known to D-Bus, so that a reply of them goes.
void registerTextRanges();
// The stretches of an object's text whose characters stand within a box
// on the screen, one for each line, in text order; nothing where the
// object's text is none the provider answers for.
using TextWithin = std::function<std::optional<std::vector<TextRange>>(QAccessibleInterface&, const QRect& box,
                                                                       Clip across, Clip down)>;
void offerTextWithin(TextWithin within);

// An object as the bus names it in a reply: the program's bus name and the
// object's path.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

// The object's path on the bus, and the object at a path (nullptr: none).
QString pathOf(QAccessibleInterface* object);
QAccessibleInterface* objectAt(const QString& path);

// The answer to a client's call where this layer gives it (by its
// answerers, in their order: a call of wrong types, of an interface the
// object does not offer, of a method or property no interface declares, a
// call that acts where no person could act now; the Selection of an
// object that offers one, and that object's interface list; the extent of
// a range of a text the provider answers for, and the stretches of a text
// within a box; a request the framework's bridge would answer by reading
// what is not there, bus_guard; a press, answered at once and done right
// after, bus_press); nothing where the framework's bridge answers.
// `service` names the program. The object called is one the client has
// heard of from then on.
std::optional<QDBusMessage> answer(const QDBusMessage& call, const QString& service);

// The window a place in window coordinates (kWindowCoordinates) is
// counted from, as the framework's bridge finds it for a character's place
// (GetCharacterExtents), so that the two agree: the object itself or its
// nearest window or dialog; nullptr where it lies in none.
QAccessibleInterface* windowOf(QAccessibleInterface* object);
inline constexpr uint kWindowCoordinates = 1;  // ATSPI_COORD_TYPE_WINDOW

inline constexpr const char* kSelectionInterface = "org.a11y.atspi.Selection";
inline constexpr const char* kTextInterface = "org.a11y.atspi.Text";

}  // namespace AccessibilityBus

Q_DECLARE_METATYPE(AccessibilityBus::Reference)
Q_DECLARE_METATYPE(AccessibilityBus::TextRange)
Q_DECLARE_METATYPE(QList<AccessibilityBus::TextRange>)
