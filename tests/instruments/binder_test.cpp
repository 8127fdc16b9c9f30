#include "standins.h"

#include "platform/vendor/sdk.h"

namespace {

using Vendor::Sdk;

class Binder : public InstrumentTest {};

TEST_F(Binder, LibrariesAreFoundByTheirSdkNamesInTheVendorFolder) {
    EXPECT_EQ(Vendor::libraryPath(Sdk::I1Pro), std::filesystem::path(VELQUOR_STANDIN_DIR) / "i1Pro.so");
    EXPECT_EQ(Vendor::libraryPath(Sdk::SpyderX).filename(), "dcxmtr.so");
    // The library stays loaded between calls: a device added through one
    // binding is listed through another.
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    alignas(8) unsigned char list[256] = {};
    int32_t count = 0;
    EXPECT_EQ(Vendor::I1::GetDevices(Vendor::I1Family::Pro, list, &count), 0);
    EXPECT_EQ(count, 1);
    // The two i1Pro SDKs are separate libraries with their own state.
    EXPECT_EQ(Vendor::I1::GetDevices(Vendor::I1Family::Pro3, list, &count), 12);
}

TEST_F(Binder, MissingLibraryOrFunctionRaisesBindErrorAtTheCall) {
    try {
        Vendor::resolve(Sdk::I1Pro, "I1_NoSuchFunction");
        FAIL() << "no error";
    } catch (const Vendor::BindError& e) {
        EXPECT_EQ(e.symbol(), "I1_NoSuchFunction");
        EXPECT_EQ(e.brief(), "The function 'I1_NoSuchFunction' cannot be found in the vendor library 'i1Pro'.");
    }
    Vendor::setFolder(temp_ / "empty");
    try {
        Vendor::I1d3::Initialize();
        FAIL() << "no error";
    } catch (const Vendor::BindError& e) {
        EXPECT_TRUE(e.symbol().empty());
        EXPECT_EQ(e.brief(), "The vendor library 'i1d3SDK' cannot be loaded.");
    }
    // Pointing the folder back binds again.
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
    EXPECT_NO_THROW(Vendor::I1d3::Initialize());
}

TEST_F(Binder, DefaultVendorFolderIsBesideTheExecutable) {
    Vendor::setFolder({});
    EXPECT_EQ(Vendor::folder(), Vendor::executableFolder() / "vendor");
    EXPECT_TRUE(std::filesystem::exists(Vendor::executableFolder() / "test_instruments"));
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
}

// The readings that the measuring tools take through the same libraries.
TEST_F(Binder, StandInsReturnTheReadingsTheTestSets) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    float spectrum[36];
    for (int i = 0; i < 36; ++i) spectrum[i] = 0.01f * static_cast<float>(i);
    sim::fn<void(int32_t, const float*)>(Sdk::I1Pro, "SIM_SetSpectrum")(0, spectrum);
    const uint64_t h = sim::handle(Sdk::I1Pro, 0);
    ASSERT_EQ(Vendor::I1::OpenDevice(Vendor::I1Family::Pro, h), 0);
    ASSERT_EQ(Vendor::I1::TriggerMeasurement(Vendor::I1Family::Pro, h), 0);
    float read[36] = {};
    ASSERT_EQ(Vendor::I1::GetSpectrum(Vendor::I1Family::Pro, h, read, 0), 0);
    EXPECT_FLOAT_EQ(read[35], 0.35f);
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasureCount"), "1");

    const int64_t thousandths[3] = {95000, 100000, 108900};
    int64_t x = 0, y = 0, z = 0;
    sim::fn<void(const int64_t*)>(Sdk::SpyderX, "SIM_SetXYZ")(thousandths);
    sim::fn<void(int32_t)>(Sdk::SpyderX, "SIM_SetStarted")(1);
    ASSERT_EQ(Vendor::Dc::GetXYZ(Vendor::SpyderModel::SpyderX, 120, &x, &y, &z), 1);
    EXPECT_EQ(z, 108900);

    const double xyz[3] = {95.0, 100.0, 108.9};
    double out[3] = {};

    sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1);
    sim::fn<void(const double*)>(Sdk::I1d3, "SIM_SetXYZ")(xyz);
    uint64_t device = 0;
    ASSERT_EQ(Vendor::I1d3::Initialize(), 0);
    ASSERT_EQ(Vendor::I1d3::GetDeviceHandle(0, &device), 0);
    ASSERT_EQ(Vendor::I1d3::DeviceOpen(device), 0);
    ASSERT_EQ(Vendor::I1d3::MeasureXYZ(device, out), 0);
    EXPECT_EQ(out[0], 95.0);
}

}  // namespace
