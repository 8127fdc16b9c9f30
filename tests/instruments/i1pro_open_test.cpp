// Finding and opening the i1Pro family through the i1Pro and i1Pro 3 SDKs.
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;

class I1ProOpen : public InstrumentTest {};

const std::string kNotConnected =
    "The instrument MAY NOT be connected; if connected, retry after disconnecting and reconnecting the instrument. "
    "This error can happen after the computer was in 'Sleep' mode.\n"
    "IMPORTANT: Velquor cannot use the instrument if i1Profiler is opened at the same time; Velquor can stay opened "
    "while you close i1Profiler.\n"
    "If an X-Rite device service left by an early version of i1Profiler is running, stop it in the desktop's "
    "system monitor; this will make the instrument available for Velquor. This can be done while Velquor is "
    "opened.";

void expectNoIdentity() {
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(GV::InstrumentType, "");
    EXPECT_EQ(GV::Instrument_SN, "");
    EXPECT_EQ(GV::Instrument_UVfilter, "");
}

TEST_F(I1ProOpen, OpensTheFirstListedDeviceAndRecordsItsIdentity) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    GV::InstrumentType = "colorimeter";
    std::string msg;
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    EXPECT_EQ(msg, "");
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    EXPECT_EQ(GV::InstrumentType, "");  // the panel sets it
    EXPECT_EQ(GV::Instrument_SN, "1000001");
    EXPECT_EQ(GV::Instrument_UVfilter, "0");
    EXPECT_EQ(static_cast<uint64_t>(GV::i1Pro2_Handle), sim::handle(Sdk::I1Pro, 0));
    EXPECT_TRUE(sim::isOpen(Sdk::I1Pro, 0));
    EXPECT_FALSE(sim::isOpen(Sdk::I1Pro, 1));  // further devices are never touched
    const auto log = sim::log(Sdk::I1Pro);
    EXPECT_EQ(sim::lines(log, "OpenDevice"), std::vector<std::string>{"OpenDevice 0"});
    EXPECT_EQ(sim::lines(log, "GetOption"),
              (std::vector<std::string>{"GetOption DeviceTypeKey", "GetOption HWRevision",
                                        "GetOption AvailableMeasurementModes", "GetOption SerialNumber",
                                        "GetOption AvailableIlluminationsKey"}));
    EXPECT_EQ(sim::count(Sdk::I1Pro, "SetOption"), 0);

    // A call while the handle is kept goes straight to the queries.
    sim::clearLog(Sdk::I1Pro);
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetDevices"), 0);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "OpenDevice"), 0);
}

struct Identity {
    Sdk sdk;
    const char* type;
    const char* revision;  // nullptr: option absent
    const char* modes;
    const char* uvKey;
    const char* uvReply;
    const char* name;
    const char* uv;
};

TEST_F(I1ProOpen, IdentityFollowsTypeRevisionModesAndFilter) {
    const char* all = "EmissionSpot;AmbientLightSpot;ReflectanceSpot";
    const char* noAmb = "EmissionSpot;ReflectanceSpot";
    const Identity cases[] = {
        {Sdk::I1Pro, "i1Pro", "E", all, "AvailableIlluminationsKey", "M0;M1;M2", "i1Pro2", "0"},
        {Sdk::I1Pro, "I1PRO", "e", noAmb, "AvailableIlluminationsKey", "M2", "i1Pro2NoAmb", "1"},
        {Sdk::I1Pro, "i1Pro", "E", all, "AvailableIlluminationsKey", "M1;M2", "i1Pro2", "0"},
        {Sdk::I1Pro, "i1Pro", "E", all, "AvailableIlluminationsKey", "M0;M1", "i1Pro2", "0"},
        {Sdk::I1Pro, "i1Pro", "D", all, "HasUVcutFilter", "1", "i1Pro", "1"},
        {Sdk::I1Pro, "i1Pro", "", all, "HasUVcutFilter", "0", "i1Pro", "0"},
        {Sdk::I1Pro, "i1Pro", "A", noAmb, "HasUVcutFilter", "yes", "i1ProNoAmb", "0"},
        // AmbientLightSpot is searched byte for byte.
        {Sdk::I1Pro, "i1Pro", "E", "EmissionSpot;ambientlightspot", "AvailableIlluminationsKey", "M0;M1;M2",
         "i1Pro2NoAmb", "0"},
        {Sdk::I1Pro3, "i1Pro3(SA)", nullptr, all, "HasPolarizer", "0", "i1Pro3(SA)", ""},
        {Sdk::I1Pro3, "i1Pro3(LA)", nullptr, noAmb, "HasPolarizer", "1", "i1Pro3(LA)NoAmb", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::reset(c.sdk);
        GV::i1Pro2_Handle = GV::i1Pro3_Handle = 0;
        sim::addDevice(c.sdk, c.type);
        if (c.revision) sim::setOption(c.sdk, 0, "HWRevision", c.revision);
        sim::setOption(c.sdk, 0, "AvailableMeasurementModes", c.modes);
        sim::setOption(c.sdk, 0, c.uvKey, c.uvReply);
        std::string msg;
        ASSERT_TRUE(c.sdk == Sdk::I1Pro ? GV::i1Pro2_checkDevice(msg) : GV::i1Pro3_checkDevice(msg));
        EXPECT_EQ(GV::InstrumentNameInternal, c.name);
        EXPECT_EQ(GV::Instrument_UVfilter, c.uv);
        if (c.sdk == Sdk::I1Pro3) {
            EXPECT_EQ(sim::count(Sdk::I1Pro3, "GetOption HWRevision"), 0);
        }
    }
}

struct Failure {
    Sdk sdk;
    const char* type;     // nullptr: no device
    const char* function; // fault, or nullptr
    const char* key;
    int32_t status;
    bool replaces;
    std::string text;
};

TEST_F(I1ProOpen, EachFailureGivesItsTextAndLeavesNoIdentity) {
    const std::string profiler =
        "IMPORTANT: Velquor cannot use the instrument if i1Profiler is open at the same time; Velquor can stay "
        "opened while you close i1Profiler.";
    const Failure cases[] = {
        {Sdk::I1Pro, nullptr, nullptr, "", 0, true, kNotConnected},
        {Sdk::I1Pro, "i1Pro", "GetDevices", "", 7, true, "UNKNOWN DEVICE STATUS (Error code: 7).\n"},
        {Sdk::I1Pro, "i1Pro", "OpenDevice", "", 52, false,
         "A USB communication error occurred; try to disconnect and reconnect the instrument (Error code: 52).\n"},
        {Sdk::I1Pro3, "i1Pro3(SA)", "OpenDevice", "", -4, false,
         "Device connected but it CANNOT BE ACCESSED (Error code: -4).\n"},
        {Sdk::I1Pro, "i1Pro", "GetOption", "DeviceTypeKey", 11, false,
         "Device connected but CANNOT GET THE DEVICE TYPE (Error code: 11). This error can happen after the computer "
         "was in 'Sleep' mode. First disconnect and reconnect the instrument, then reselect the instrument.\n" +
             profiler},
        {Sdk::I1Pro3, "i1Pro3(LA)", "GetOption", "DeviceTypeKey", 3, false,
         "Device connected but CANNOT GET THE DEVICE TYPE (Error code: 3).\n" + profiler},
        {Sdk::I1Pro, "", nullptr, "", 0, false, "Device connected but NO DEVICE INFO.\n"},
        {Sdk::I1Pro, "i1Pro3(SA)", nullptr, "", 0, false, "Device connected but UNKNOWN INSTRUMENT (i1Pro3(SA)).\n"},
        {Sdk::I1Pro3, "i1Pro", nullptr, "", 0, false, "Device connected but UNKNOWN INSTRUMENT (i1Pro).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sim::reset(c.sdk);
        GV::i1Pro2_Handle = GV::i1Pro3_Handle = 0;
        if (c.type) sim::addDevice(c.sdk, c.type);
        if (c.function) sim::fault(c.sdk, c.function, c.key, c.status);
        GV::Instrument_SN = "old";
        std::string msg = "before\n";
        EXPECT_FALSE(c.sdk == Sdk::I1Pro ? GV::i1Pro2_checkDevice(msg) : GV::i1Pro3_checkDevice(msg));
        EXPECT_EQ(msg, c.replaces ? c.text : "before\n" + c.text);
        expectNoIdentity();
    }
}

TEST_F(I1ProOpen, EmptyListingIsAnUnknownStatusAndKeepsNoHandle) {
    sim::fn<void(int32_t)>(Sdk::I1Pro, "SIM_SetEmptyListStatus")(0);
    std::string msg = "old";
    EXPECT_FALSE(GV::i1Pro2_checkDevice(msg));
    EXPECT_EQ(msg, "UNKNOWN DEVICE STATUS (Error code: 0).\n");
    EXPECT_EQ(GV::i1Pro2_Handle, 0);
}

// A failed opening used to keep the handle of the device that was never
// opened, so every later attempt queried a closed device and failed.
TEST_F(I1ProOpen, FailedOpenKeepsNoHandleSoTheNextAttemptRecovers) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    sim::fault(Sdk::I1Pro, "OpenDevice", "", 52, 1);
    std::string msg;
    EXPECT_FALSE(GV::i1Pro2_checkDevice(msg));
    EXPECT_EQ(GV::i1Pro2_Handle, 0);

    msg.clear();
    EXPECT_TRUE(GV::i1Pro2_checkDevice(msg)) << msg;
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "OpenDevice"), 2);
}

TEST_F(I1ProOpen, FailedTypeQueryKeepsTheOpenDeviceForTheNextAttempt) {
    sim::addDevice(Sdk::I1Pro3, "i1Pro3(SA)");
    sim::fault(Sdk::I1Pro3, "GetOption", "DeviceTypeKey", 11, 1);
    std::string msg;
    EXPECT_FALSE(GV::i1Pro3_checkDevice(msg));
    EXPECT_EQ(static_cast<uint64_t>(GV::i1Pro3_Handle), sim::handle(Sdk::I1Pro3, 0));
    sim::clearLog(Sdk::I1Pro3);
    EXPECT_TRUE(GV::i1Pro3_checkDevice(msg));
    EXPECT_EQ(sim::count(Sdk::I1Pro3, "GetDevices"), 0);
}

// A failed query used to read whatever its shared value buffer still held:
// the serial number became the previous reply (the list of modes).
TEST_F(I1ProOpen, FailedQueriesNeverReadTheLastReply) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    sim::fault(Sdk::I1Pro, "GetOption", "SerialNumber", 5);
    std::string msg;
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    EXPECT_EQ(GV::Instrument_SN, "");

    // An i1Pro whose serial number reads "1": a failed filter query must not
    // take that reply for "1" (UV-cut filter fitted).
    sim::reset(Sdk::I1Pro);
    GV::i1Pro2_Handle = 0;
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    sim::setOption(Sdk::I1Pro, 0, "HWRevision", "D");
    sim::setOption(Sdk::I1Pro, 0, "SerialNumber", "1");
    sim::fault(Sdk::I1Pro, "GetOption", "HasUVcutFilter", 5);
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro");
    EXPECT_EQ(GV::Instrument_SN, "1");
    EXPECT_EQ(GV::Instrument_UVfilter, "0");
}

TEST_F(I1ProOpen, MissingLibraryIsReportedAsNotConnected) {
    Vendor::setFolder(temp_ / "none");
    std::string msg = "old";
    EXPECT_FALSE(GV::i1Pro3_checkDevice(msg));
    EXPECT_EQ(msg, kNotConnected + "\nThe vendor library 'i1Pro3' cannot be loaded.");
    expectNoIdentity();
    EXPECT_EQ(GV::i1Pro3_Handle, 0);
}

}  // namespace
