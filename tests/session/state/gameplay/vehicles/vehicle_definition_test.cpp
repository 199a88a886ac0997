/*
 * Checks how vehicle JSON becomes a definition, and how a load turns a folder of such files into
 * the definitions and models of a vehicle system. Most tests pass text straight to the reader and
 * look at the filled definition and the problem lines; the loading tests write real files in a
 * temporary folder. Models come from a library rooted in that same folder, so a model has to be
 * written before the text naming it is read. The last tests cover the cargo heap models, from
 * their voxel columns to their tinted copies.
 */
#include "session/state/gameplay/vehicles/vehicle_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/model_library.h"
#include "models/vox_file.h"
#include "models/voxel_model.h"
#include "render/null_render_device.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Gives each test its own folder and model library, so neither files nor loaded models carry over
// from one test to the next.
class VehicleFiles : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    ModelLibrary library;

    // The library must look where WriteModel puts its files, so that a name such as
    // "vehicles/t_hull" means models/vehicles/t_hull.vox under the temporary folder.
    void SetUp() override { library.modelsFolder = folder.File("models"); }

    // A solid model of the given size under the models folder.
    void WriteModel(const std::string& name, int x, int y, int z)
    {
        VoxelModel model;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(model.Allocate(x, y, z, kModelMaxSide));
        for (int i = 0; i < x; ++i)
            for (int j = 0; j < y; ++j)
                for (int k = 0; k < z; ++k)
                    model.SetVoxel(i, j, k, 1);
        std::string bytes;
        ASSERT_TRUE(WriteVoxFile(model, bytes));
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "models" / (name + ".vox"), bytes));
    }

    // The path is only a label for the problem lines; the text is passed in directly and no such
    // file is written.
    bool Read(const std::string& text, VehicleDefinition& out, Lines& problems)
    {
        return ReadVehicleDefinition("vehicles/prueba.json", text, library, out, problems);
    }
};

// The type is matched by case, so "Boat" is as unknown as a missing type or a number. The reader
// returns false but adds no problem line, unlike for a malformed vehicle.
TEST_F(VehicleFiles, AFileOfAnUnknownTypeIsSkippedWithoutAWord)
{
    for (const char* text : {R"({"id": "b", "type": "Boat", "parts": [{"name": "hull"}]})",
                             R"({"id": "b", "parts": [{"name": "hull"}]})", R"({"id": "b", "type": 3})"}) {
        VehicleDefinition definition;
        Lines problems;
        EXPECT_FALSE(Read(text, definition, problems)) << text;
        EXPECT_TRUE(problems.empty()) << text;
    }
}

// A missing id, an empty parts list and parts that are not an array share one message, whatever
// the vehicle type. For a JSON syntax error only the label is fixed, so the parser's wording may
// change freely.
TEST_F(VehicleFiles, AMalformedFileGivesOneLineNamedForIt)
{
    struct Case {
        const char* text;
        const char* line;  // null: any line that starts with the label
    };
    const Case cases[] = {
        {R"({"id": "b", "type": "boat", "parts": []})", "vehicles/prueba.json: barca sin 'id' o sin 'parts'"},
        {R"({"type": "cart", "parts": [{"name": "box"}]})", "vehicles/prueba.json: barca sin 'id' o sin 'parts'"},
        {R"({"id": "b", "type": "carriage", "parts": {}})", "vehicles/prueba.json: barca sin 'id' o sin 'parts'"},
        {R"([1, 2])", "vehicles/prueba.json: se esperaba un objeto"},
        {R"({"id": "b",})", nullptr},
    };
    for (const Case& c : cases) {
        VehicleDefinition definition;
        Lines problems;
        EXPECT_FALSE(Read(c.text, definition, problems)) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        if (c.line != nullptr)
            EXPECT_EQ(problems[0], c.line);
        else
            EXPECT_EQ(problems[0].rfind("vehicles/prueba.json: ", 0), 0u) << problems[0];
    }
}

TEST_F(VehicleFiles, ValuesOutsideTheirRangesAreClampedSilently)
{
    VehicleDefinition definition;
    Lines problems;
    ASSERT_TRUE(Read(R"({"id": "b", "type": "boat", "voxelSize": 5, "waterline": 0,
                         "boat": {"speed": 100, "reverse": -3, "turn": 9, "accel": 0},
                         "parts": [{"name": "hull", "model": "vehicles/no_existe"}]})",
                     definition, problems));
    // Each value written in the text lies beyond one end of its range, so the results below are
    // the limits themselves: 5 becomes 1, 100 becomes 60 and -3 becomes 0.
    EXPECT_FLOAT_EQ(definition.voxelSize, 1.0f);
    EXPECT_FLOAT_EQ(definition.waterline, 0.05f);
    EXPECT_FLOAT_EQ(definition.speed, 60.0f);
    EXPECT_FLOAT_EQ(definition.reverse, 0.0f);
    EXPECT_FLOAT_EQ(definition.turn, 6.0f);
    EXPECT_FLOAT_EQ(definition.accel, 0.05f);
    // The hull's model is missing: the part stays, draws nothing and sizes nothing.
    ASSERT_EQ(definition.parts.size(), 1u);
    EXPECT_EQ(definition.parts[0].model, kNoVehicleModel);
    // These three are the defaults, kept because no hull model supplied a size.
    EXPECT_FLOAT_EQ(definition.halfWidth, 0.7f);
    EXPECT_FLOAT_EQ(definition.halfLength, 1.6f);
    EXPECT_FLOAT_EQ(definition.height, 0.8f);
    // One default seat at the waterline, sitting.
    ASSERT_EQ(definition.seats.size(), 1u);
    // The seat takes the waterline after clamping, 0.05 and not the 0 in the text, so the clamp
    // has to come before the default seat is made.
    EXPECT_FLOAT_EQ(definition.seats[0].y, 0.05f);
    EXPECT_EQ(definition.seatStands, std::vector<bool>{false});
}

// The rows fix a precedence that does not depend on part order: a paddle wheel means steam even
// beside a sail, a sail beats a paddle, and oars are left when none is present. The drive also
// picks the default speed, which an explicit speed replaces. A drive name that is not recognised,
// such as "Sail" with a capital, falls back to the parts.
TEST_F(VehicleFiles, TheDriveFollowsThePartsUnlessTheBoatNamesIt)
{
    struct Case {
        const char* parts;
        // Starts with its own comma, because it is spliced in right after the closing bracket of
        // the parts array.
        const char* boat;  // the object `boat`, or empty
        std::uint8_t drive;
        float speed;
    };
    const Case cases[] = {
        {R"({"name": "hull"})", "", kDriveOars, 12.0f},
        {R"({"name": "hull"}, {"name": "sail_main"})", "", kDriveSail, 26.0f},
        {R"({"name": "paddle"}, {"name": "sail"})", "", kDriveSail, 26.0f},
        {R"({"name": "sail"}, {"name": "paddle"})", "", kDriveSail, 26.0f},
        {R"({"name": "sail"}, {"name": "paddle_wheel"})", "", kDriveSteam, 18.0f},
        {R"({"name": "hull"}, {"name": "paddle"})", "", kDrivePaddle, 15.0f},
        {R"({"name": "hull"}, {"name": "sail"})", R"(, "boat": {"drive": "oars"})", kDriveOars, 12.0f},
        {R"({"name": "hull"})", R"(, "boat": {"drive": "steam", "speed": 21})", kDriveSteam, 21.0f},
        {R"({"name": "hull"})", R"(, "boat": {"drive": "Sail"})", kDriveOars, 12.0f},
    };
    for (const Case& c : cases) {
        VehicleDefinition definition;
        Lines problems;
        const std::string text =
            std::string(R"({"id": "b", "type": "boat", "parts": [)") + c.parts + "]" + c.boat + "}";
        ASSERT_TRUE(Read(text, definition, problems)) << text;
        EXPECT_EQ(definition.drive, c.drive) << text;
        EXPECT_FLOAT_EQ(definition.speed, c.speed) << text;
    }
}

// The id cargo_cart carries cargo even when its file says false, while another cart has to ask for
// it. The drill needs a part named exactly "drill", so "drill_bit" does not count, and a boat gets
// neither.
TEST_F(VehicleFiles, CartsTakeCartTuningCargoAndDrill)
{
    struct Case {
        const char* text;
        bool cargo;
        bool drill;
    };
    const Case cases[] = {
        {R"({"id": "cargo_cart", "type": "cart", "parts": [{"name": "box"}]})", true, false},
        {R"({"id": "cargo_cart", "type": "cart", "cargo": false, "parts": [{"name": "box"}]})", true, false},
        {R"({"id": "minecart", "type": "cart", "cargo": true, "parts": [{"name": "box"}]})", true, false},
        {R"({"id": "minecart", "type": "cart", "parts": [{"name": "box"}, {"name": "drill"}]})", false, true},
        {R"({"id": "minecart", "type": "cart", "parts": [{"name": "box"}, {"name": "drill_bit"}]})", false, false},
        // Only carts carry cargo.
        {R"({"id": "cargo_boat", "type": "boat", "cargo": true, "parts": [{"name": "drill"}]})", false, false},
    };
    for (const Case& c : cases) {
        VehicleDefinition definition;
        Lines problems;
        ASSERT_TRUE(Read(c.text, definition, problems)) << c.text;
        EXPECT_EQ(definition.hasCargo, c.cargo) << c.text;
        EXPECT_EQ(definition.hasDrill, c.drill) << c.text;
        // Skips the boat row, whose tuning comes from its drive instead.
        if (definition.isCart) {
            EXPECT_FLOAT_EQ(definition.speed, 20.0f);
            EXPECT_FLOAT_EQ(definition.turn, 0.0f);
            EXPECT_FLOAT_EQ(definition.accel, 3.0f);
        }
    }
}

// Malformed seat entries are replaced, not dropped, so the later seats keep their index and their
// pose.
TEST_F(VehicleFiles, SeatsPosesAndPetSeats)
{
    VehicleDefinition definition;
    Lines problems;
    ASSERT_TRUE(Read(R"({"id": "b", "type": "boat", "name": "Barca",
                         "seats": [[0, 0.3, -0.5], [0.2, "x", 0.5], 7],
                         "seat_poses": ["stand", "sit", "stand", "stand", "stand"],
                         "pet_seat": [[1, 2, 3], [1, 2]],
                         "parts": [{"name": "hull", "spin": "y"}, {"name": "mast", "spin": "xy"}]})",
                     definition, problems));
    EXPECT_EQ(definition.name, "Barca");
    ASSERT_EQ(definition.seats.size(), 3u);
    EXPECT_FLOAT_EQ(definition.seats[1].y, 0.0f);  // a non-number counts as 0
    EXPECT_FLOAT_EQ(definition.seats[2].z, 0.0f);  // not an array: the default
    // Five poses for three seats: the surplus is cut so that both lists stay the same length.
    EXPECT_EQ(definition.seatStands, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(definition.petSeats.size(), 2u);
    EXPECT_FLOAT_EQ(definition.petSeats[0].z, 3.0f);
    // A position with two numbers is rejected whole, so x is 0 and not the 1 that was given.
    EXPECT_FLOAT_EQ(definition.petSeats[1].x, 0.0f);
    EXPECT_EQ(definition.parts[0].spin, 'y');
    // A spin must be a single axis letter; "xy" leaves the part without one.
    EXPECT_EQ(definition.parts[1].spin, 0);
}

// Sizes are voxel counts times voxelSize, halved where the field is a half extent or a radius.
TEST_F(VehicleFiles, TheHullModelSizesTheVehicleAndCarriageWheelsTheirBase)
{
    WriteModel("vehicles/t_hull", 10, 8, 30);
    WriteModel("vehicles/t_box", 4, 4, 4);
    WriteModel("vehicles/t_wheel", 2, 9, 7);
    VehicleDefinition definition;
    Lines problems;
    // The last hull-named part counts, however it is placed among the others.
    ASSERT_TRUE(Read(R"({"id": "c", "type": "carriage", "voxelSize": 0.1,
                         "team": {"animal": "horse", "driver": "villager", "scale": 9,
                                  "at": [[0, 0, 2], [1, 0, 2], [2, 0, 2]], "driver_seat": [0, 1, 1]},
                         "parts": [{"name": "box", "model": "vehicles/t_box"},
                                   {"name": "body", "model": "vehicles/t_hull"},
                                   {"name": "wheel_fl", "model": "vehicles/t_wheel", "at": [-9, 0, 12]},
                                   {"name": "wheel_br", "model": "vehicles/t_wheel", "at": [9, 0, -14]}]})",
                     definition, problems));
    // The streamed message is evaluated only on failure, when the list has a first line to show.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The body is 10 by 8 by 30 voxels at 0.1, giving 10 * 0.1 / 2 = 0.5, 30 * 0.1 / 2 = 1.5 and a
    // full height of 0.8. The later wheels have models too but do not replace it.
    EXPECT_FLOAT_EQ(definition.halfWidth, 0.5f);
    EXPECT_FLOAT_EQ(definition.halfLength, 1.5f);
    EXPECT_FLOAT_EQ(definition.height, 0.8f);
    // The wheels stand at z 12 and -14, and 14 * 0.1 gives 1.4. Their x of 9 either way gives 0.9,
    // and the 9-voxel wheel a radius of 9 * 0.1 / 2 = 0.45.
    EXPECT_FLOAT_EQ(definition.wheelHalfLength, 1.4f);
    EXPECT_FLOAT_EQ(definition.wheelHalfWidth, 0.9f);
    EXPECT_FLOAT_EQ(definition.wheelRadius, 0.45f);
    EXPECT_EQ(definition.teamAnimal, "horse");
    EXPECT_EQ(definition.teamDriver, "villager");
    // A scale of 9 is held at 4, and the third team position is dropped.
    EXPECT_FLOAT_EQ(definition.teamScale, 4.0f);
    EXPECT_EQ(definition.teamAt.size(), 2u);
    EXPECT_FLOAT_EQ(definition.driverSeat.y, 1.0f);

    // Wheels within a voxel of the centre keep the default wheel base.
    VehicleDefinition narrow;
    ASSERT_TRUE(Read(R"({"id": "c", "type": "carriage",
                         "parts": [{"name": "body"}, {"name": "wheel", "at": [1, 0, -1]}]})",
                     narrow, problems));
    EXPECT_FLOAT_EQ(narrow.wheelHalfLength, 1.2f);
    EXPECT_FLOAT_EQ(narrow.wheelHalfWidth, 1.1f);
    // This wheel names no model, so its radius stays at the default as well.
    EXPECT_FLOAT_EQ(narrow.wheelRadius, 0.7f);
}

TEST(CargoHeap, ColumnsRiseWithTheFillAndTheTopVoxelIsLighter)
{
    struct Case {
        int x;
        int z;
        float fill;
        int height;
    };
    const Case cases[] = {{5, 8, 1.0f, 13}, {0, 0, 0.25f, 1}, {11, 17, 0.5f, 4}, {6, 9, 0.75f, 11}};
    for (const Case& c : cases) {
        const VoxelModel heap = BuildCargoHeapModel(c.fill);
        ASSERT_EQ(heap.sizeX, 12);
        ASSERT_EQ(heap.sizeY, 15);
        ASSERT_EQ(heap.sizeZ, 18);
        int height = 0;
        // Counts filled voxels up from the floor and stops at the first gap; the loop further down
        // then requires everything above to be empty, so a column can have no holes.
        while (height < heap.sizeY && heap.VoxelAt(c.x, height, c.z) != 0)
            ++height;
        EXPECT_EQ(height, c.height) << c.x << "," << c.z;
        EXPECT_GE(heap.VoxelAt(c.x, height - 1, c.z), 2) << c.x << "," << c.z;
        for (int y = height; y < heap.sizeY; ++y)
            EXPECT_EQ(heap.VoxelAt(c.x, y, c.z), 0);
    }
    // Without a tint the palette is grey, running from dark at entry 1 to light at entry 3.
    const VoxelModel heap = BuildCargoHeapModel(1.0f);
    EXPECT_EQ(heap.palette[1], PackRgba(96u, 96u, 96u, 255u));
    EXPECT_EQ(heap.palette[3], PackRgba(205u, 205u, 205u, 255u));
}

TEST_F(VehicleFiles, LoadingReadsTheFolderInNameOrderAndTheFirstOfAnIdWins)
{
    // ASSERT macros return without a value, so this lambda has to return void.
    const auto write = [this](const char* name, const char* text) {
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "vehicles" / name, text));
    };
    // Written before a_boat.json on purpose: the result must follow the file names, not the order
    // of creation.
    write("b_boat.json", R"({"id": "boat", "type": "boat", "name": "Segunda", "parts": [{"name": "hull"}]})");
    write("a_boat.json", R"({"id": "boat", "type": "boat", "name": "Primera", "parts": [{"name": "hull"}]})");
    write("c_bad.json", R"({"id": "x", "type": "boat"})");
    write("notes.txt", R"({"id": "txt", "type": "boat", "parts": [{"name": "hull"}]})");
    // No definition names this model; the load looks it up by itself for minecartBoxModel.
    WriteModel("vehicles/minecart_box", 10, 6, 14);

    VehicleSystem vehicles;
    vehicles.definitions.resize(3);  // a second load starts afresh
    Lines problems;
    NullRenderDevice device;
    LoadVehicles(vehicles, folder.Path().string(), library, &device, problems);
    // Both boats stay in the list and the duplicate id adds no problem line; it is the lookup by
    // id that returns the first. The bad file and the .txt file add no definition.
    ASSERT_EQ(vehicles.definitions.size(), 2u);
    EXPECT_EQ(problems, Lines{"vehicles/c_bad.json: barca sin 'id' o sin 'parts'"});
    EXPECT_EQ(vehicles.definitions[FindVehicleDefinition(vehicles, "boat")].name, "Primera");
    EXPECT_EQ(FindVehicleDefinition(vehicles, "txt"), -1);
    EXPECT_NE(vehicles.minecartBoxModel, kNoVehicleModel);
    for (std::uint16_t heap : vehicles.cargoHeapModels)
        EXPECT_NE(heap, kNoVehicleModel);
    // The system keeps a pointer to the library, so the library has to outlive it.
    EXPECT_EQ(vehicles.library, &library);
}

TEST_F(VehicleFiles, CargoHeapsAreTintedOnceAndOnlyWithADevice)
{
    VehicleSystem vehicles;
    Lines problems;
    LoadVehicles(vehicles, folder.Path().string(), library, nullptr, problems);
    const std::uint16_t plain = vehicles.cargoHeapModels[2];
    // Without a device there is nothing to tint with, and the untinted heap is returned. That
    // answer is not remembered, since the same request with a device gets a tinted model below.
    EXPECT_EQ(vehicles.GetCargoModel(2, 0x3366CC, nullptr), plain);
    // Indexes past either end of the heap list give the no-model value.
    EXPECT_EQ(vehicles.GetCargoModel(4, 0x3366CC, nullptr), kNoVehicleModel);
    EXPECT_EQ(vehicles.GetCargoModel(-1, 0x3366CC, nullptr), kNoVehicleModel);

    NullRenderDevice device;
    const std::uint16_t tinted = vehicles.GetCargoModel(2, 0x3366CC, &device);
    EXPECT_NE(tinted, plain);
    // The same heap and colour return the model already made, while another heap in that colour
    // gets its own.
    EXPECT_EQ(vehicles.GetCargoModel(2, 0x3366CC, &device), tinted);
    EXPECT_NE(vehicles.GetCargoModel(1, 0x3366CC, &device), tinted);
    const VoxelModel* model = library.GetModel(tinted);
    ASSERT_NE(model, nullptr);
    // Darker, the colour, and lighter with each channel held at 255.
    EXPECT_EQ(model->palette[1], PackRgba(0x33u * 7 / 10, 0x66u * 7 / 10, 0xCCu * 7 / 10, 255u));
    EXPECT_EQ(model->palette[2], PackRgba(0x33u, 0x66u, 0xCCu, 255u));
    EXPECT_EQ(model->palette[3], PackRgba(0x33u * 5 / 4, 0x66u * 5 / 4, 255u, 255u));
}

}  // namespace
