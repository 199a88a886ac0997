// Each built shape's costliest columns, generated as a chunk worker generates them (the deep
// pass carving section by section, the surface pass, the clean-up), hashed block by block: a
// faster carver or clean-up must leave every block where it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bound_colossal_column.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"

namespace {

// Builds a structure on a plan at a fixed site, generates one world column at a time and compares
// a hash of the column's blocks with a number stored in a table. Rows name a structure by id and a
// cell in its own frame; that cell is turned into a world cell and then into column coordinates.
// The built structure is shared by consecutive rows with the same id and replaced when the id
// changes. Each column is generated twice, with the structure and without it: the first hash must
// equal the stored one, the second must not. All the stored hashes belong to this seed, which
// feeds the site, the bound generator and the bare one alike.
constexpr std::int32_t kSeed = 20261220;

// Walks the definition list until an id matches. The result points into that list and is not owned
// by the caller, so it relies on the list staying alive and unchanged while the pointer is in use.
const ColossalDefinition* ShippedDefinition(const std::string& id)
{
    // The loop variable has to be a reference: with a copy, the address returned below would be
    // that of a local that dies with the loop.
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.id == id)
            return &d;
    // An id with no definition gives null, which the test turns into a failure that names the id.
    return nullptr;
}

// Rows fill this struct by position, so reordering the fields means reordering the whole table; u
// and v have the same type, and swapping them would still compile.
struct HashCase {
    const char* definitionId;
    // Goes into the failure messages and has no influence on what is generated or compared.
    const char* what;
    // The cell only picks a column: after the move to world coordinates its low five bits are
    // dropped, so two cells whose world x and z fall in the same 32 by 32 square test the same
    // column.
    std::int32_t u, v;  // a cell of the column, in the structure's local frame
    // Unsigned, and written with the ull suffix in the table, because many values lie beyond the
    // signed 64-bit maximum of 9223372036854775807; the first row's 17888885386790757395 is one.
    std::uint64_t hash;
};

// A null definition or plan ends the whole test, since nothing can be generated from it, while a
// wrong hash is recorded and the loop goes on, so one run lists all the columns that changed.
TEST(ColossalColumnHash, EachShapesCostliestColumnsKeepEveryBlock)
{
    // Rows with the same id stand together because a change of id costs a new build. Order does
    // not affect the result: "fosa" comes back after "caldera" and again after "nido", and is
    // simply built anew each time. A row whose column the structure leaves untouched does not
    // belong here, as the last check of the loop would fail for it.
    const std::vector<HashCase> cases = {
        {"raiz", "shaft axis", 0, 0, 17888885386790757395ull},
        {"raiz", "shaft wall", 0, 20, 686067646178521327ull},
        {"raiz", "halls and crown", 40, 30, 7776556392667728621ull},
        {"raiz", "cavern", 110, 0, 2102351582629421470ull},
        {"raiz", "halls over the shaft", -32, -12, 8497981122118442837ull},
        {"raiz", "shaft, halls and cavern rim", 0, -44, 6031020037468088167ull},
        {"raiz", "halls over the shaft, east", 32, -12, 9894423945428231119ull},
        {"cielo", "valley", 0, 0, 16348209320448739085ull},
        {"cielo", "lift", 46, 0, 4183019436638758518ull},
        {"cielo", "fallen colossus", -132, 10, 17445282472881833657ull},
        {"cielo", "islands", 12, 52, 8785371564721763374ull},
        {"cielo", "colossus and head", -116, -12, 2996019336108060198ull},
        {"cielo", "islands and ring", 12, -44, 17635198245905813519ull},
        {"anillo", "ring", 280, 0, 2741924291857276837ull},
        {"anillo", "inside the ring", 240, 0, 4326057986782120029ull},
        {"anillo", "ring at 60 degrees", 140, 242, 6820516396083979376ull},
        {"anillo", "ring opposite", -276, -12, 3033159131562668151ull},
        {"anillo", "beyond the ring", -308, -12, 553033820429502992ull},
        {"columnata", "hall centre", 0, 0, 10382316594317512689ull},
        {"columnata", "hollow column", -206, 0, 17098222770950832069ull},
        {"columnata", "gallery", 188, -72, 10499125355416436216ull},
        {"columnata", "hall and river", 124, -72, 14770436221853657919ull},
        {"columnata", "hall and pillars", -132, 88, 9247683381356022808ull},
        {"columnata", "hall's west end by the wall", -164, 88, 8657112631283172348ull},
        {"columnata", "hall's west end", -164, -40, 10281182165008139947ull},
        {"columnata", "columns and platform's side", -100, -40, 2903279199518814678ull},
        {"columnata", "tall columns by the wall", 60, 88, 7995387402815932503ull},
        {"columnata", "river pillars by the wall", 156, 88, 17908587790669451261ull},
        {"columnata", "river bend and corridor", 188, 24, 17928562198394620777ull},
        {"columnata", "cold chamber", 220, -8, 5273763317296433233ull},
        {"columnata", "hall beside the river", 92, 24, 10417896858444100069ull},
        {"columnata", "hall's north-east corner", 188, 88, 12934709272982192500ull},
        {"columnata", "hall's north-west corner", -196, 88, 8078127838190463585ull},
        {"columnata", "hollow column's north side", -196, 24, 2433490523019424628ull},
        {"columnata", "north wall west of the platform", -100, 88, 8159411362697785652ull},
        {"columnata", "north wall over the platform", -4, 88, 17767383454914515869ull},
        {"columnata", "south wall", -100, -104, 10411566298235736454ull},
        {"columnata", "hall's south-east corner", 188, -104, 2697557322734854799ull},
        {"crater", "shaft", 0, 0, 150541741894433148ull},
        {"crater", "dome and stair", -36, -68, 7748636069174069633ull},
        {"crater", "stair", 20, 20, 6355719531907069651ull},
        {"crater", "slope spires", 100, 60, 14239350010578945923ull},
        {"crater", "open cavern", 60, 0, 7981746073151319213ull},
        {"crater", "cavern under the slope", -100, -60, 8969369995173056315ull},
        {"crater", "shaft rim and ramp", 28, -4, 12689880390647283503ull},
        {"crater", "dome over the cavern", -36, -36, 3198560429906870937ull},
        {"crater", "cavern beside the shaft", -68, -4, 5188577938758562872ull},
        {"crater", "cavern's far side", -132, -36, 462909969497211621ull},
        {"crater", "dome's rim over the cavern", 28, -36, 10127942497606537087ull},
        {"crater", "cavern beyond the dome", 60, -36, 2586444998454568848ull},
        {"crater", "slope over the cavern", 60, 60, 591382328260528249ull},
        {"taller", "monolith", 0, 8, 13562374093594244520ull},
        {"taller", "void", 0, -116, 9306289314788204590ull},
        {"taller", "compasses", 44, 44, 7264157012287077492ull},
        {"taller", "stairwell", -30, 0, 14007122107406145589ull},
        {"taller", "shell corner", -192, -212, 9010619589718215604ull},
        {"taller", "ridge model", -96, -52, 17351946489598891634ull},
        {"taller", "village model", 104, 60, 4240342647310753513ull},
        {"taller", "forest model", 0, 120, 17317801595890867261ull},
        {"taller", "savanna model", -104, 60, 5766090500181646928ull},
        {"taller", "crystal model", 104, -60, 2106675776841077114ull},
        {"taller", "ramp between models", 52, 90, 15395004869052470731ull},
        {"canon", "anvil and its stair", 80, 13, 9899923156195207011ull},
        {"canon", "vault", 100, 13, 16757899805658118717ull},
        {"canon", "anvil pillar", 55, 62, 9404117151065703125ull},
        {"canon", "bridge", -40, -9, 6457487797789150118ull},
        {"canon", "lowest bridge", -170, -60, 15055527150258338889ull},
        {"canon", "ledges", -115, 80, 5827620848938017412ull},
        {"canon", "canyon centre", 0, 0, 15017819043991783731ull},
        {"canon", "closed end", -190, 40, 9770387433095798538ull},
        {"canon", "wall over the rim", 4, -104, 17934645924155547300ull},
        {"canon", "ledges over the rim", -28, -104, 14278570955184940169ull},
        {"canon", "rim over the west ledges", -60, -104, 15011079699434165043ull},
        {"canon", "far rim", 4, 120, 3169093663596385926ull},
        {"canon", "far rim over the bowl", 36, 120, 8737618268815465905ull},
        {"canon", "far rim east of the bowl", 132, 120, 16371587695694015853ull},
        {"canon", "wall under the far rim", 4, 88, 16500497948184905877ull},
        {"canon", "beside the anvil, west", 68, -8, 17765134624132418700ull},
        {"canon", "north wall over the west ledges", -92, 88, 1946218559882197325ull},
        {"ferrocarril", "helix axis", 0, 0, 11781515901542014802ull},
        {"ferrocarril", "helix turns", -33, -51, 11877170540525967824ull},
        {"ferrocarril", "station, helix and ribs", -60, -40, 3465918758935296953ull},
        {"fosa", "pit wall and eye", 145, -47, 4797518921549502820ull},
        {"fosa", "pit axis", 0, 0, 5432486576009901558ull},
        {"fosa", "eye and pillars", 128, 0, 8729949149979936030ull},
        {"fosa", "pearl chamber", 190, 0, 2275566500512815619ull},
        {"fosa", "lighthouse", -150, 0, 11892301117890365143ull},
        {"fosa", "ship, chain and pods", 20, 0, 2766801821067929360ull},
        {"fosa", "village", -110, 10, 8152016575649150775ull},
        {"roble", "trunk, stair and plug shaft", 0, 0, 5141202419554771163ull},
        {"roble", "trunk wall and hive", -16, 0, 4521320158300784401ull},
        {"roble", "crown and bough", 30, -40, 3835009700733879417ull},
        {"roble", "buttress roots", -24, -24, 16680252243438167830ull},
        {"roble", "crown, branch and nest", 44, 0, 4433575250061534395ull},
        {"roble", "larder", -48, 0, 17705783457991144543ull},
        {"roble", "trunk south of the axis", 0, -16, 16950124712881264127ull},
        {"caldera", "hall under the rift", 0, 0, 15132612929208910806ull},
        {"caldera", "islands and rocks over the pit", 30, 0, 9381738699967963134ull},
        {"caldera", "hall and islands west", -40, -20, 4052532334106314982ull},
        {"caldera", "tunnel and plug", -65, 0, 7702839597054513013ull},
        {"caldera", "heart shaft", -84, 0, 9939440836261476598ull},
        {"caldera", "heart chamber", 0, 84, 5350712228936838368ull},
        {"caldera", "antechamber", -118, 0, 3318579841144960940ull},
        {"caldera", "magma chamber", -150, 0, 11502355848766548885ull},
        {"caldera", "lava tube", -150, 34, 6116542702379870315ull},
        {"caldera", "hall under the rift, west", -30, 0, 14116027349810171663ull},
        {"caldera", "cone slope", 100, 60, 17117747630650825472ull},
        {"caldera", "cone rim by the rift", 0, 40, 1039323967776369812ull},
        {"caldera", "islands, east", 50, 0, 119363369623507184ull},
        {"fosa", "ship over the pit and the eye", 17, 49, 5885756693708099192ull},
        {"fosa", "village, other side", -112, -22, 8802616575118076541ull},
        {"fosa", "whirlpool", 40, 60, 5723316594435489329ull},
        {"fosa", "pit wall over the eye, east", 113, -47, 6543811162584487252ull},
        {"fosa", "pit wall over the eye, west", -15, -47, 18335970026241489261ull},
        {"nido", "tower axis, shaft, ledge and nest", 0, 0, 1513955467380691673ull},
        {"nido", "treasure chamber, bone bridge and feather", 15, 0, 13766626080255751291ull},
        {"nido", "tower and ledge, north", 0, 20, 9550144538147229759ull},
        {"nido", "tower's edge and ledge, south", 0, -30, 2284846572991462203ull},
        {"nido", "chamber's side and ledge, north", 15, 20, 2897699852684928559ull},
        {"nido", "flare over the ledge, south", 15, -30, 6401277573477297675ull},
        {"nido", "needle and feather", 44, 0, 17388816107769250858ull},
        {"nido", "causeway", -30, 10, 10660178912768203216ull},
        {"nido", "causeway landing and tower, west", -30, -10, 11706581962688938169ull},
        {"nido", "clouds", -60, -10, 2443275696408918505ull},
        {"fosa", "ship's other end over the pit and the eye", 17, -49, 8734681420367897626ull},
        {"fosa", "pit wall and eye west of the ship", -15, 49, 17256161658118483740ull},
    };
    // The id that the bound structure was built for. It starts out matching no row, so the first
    // row builds.
    std::string current;
    // Lives outside the loop so that it lasts across rows. On a change of id the new object is
    // made first and the old one is freed on assignment, so two exist for a moment.
    std::unique_ptr<BoundColossal> bound;
    for (const HashCase& c : cases) {
        // One side is a std::string, so this compares the text and not the addresses of two
        // literals.
        if (current != c.definitionId) {
            const ColossalDefinition* definition = ShippedDefinition(c.definitionId);
            // Returns from the test on null, which is what makes the dereference in the next
            // statement valid.
            ASSERT_NE(definition, nullptr) << c.definitionId;
            // The plan's site and the generator get the same seed; with two different ones the
            // structure would be planned for other terrain than the one it is carved into.
            bound = std::make_unique<BoundColossal>(kSeed, *definition, PlanAtFixedSite(definition->shape, kSeed));
            // Checked once per build, because the rows that follow read through the plan without
            // testing it again.
            ASSERT_NE(bound->plan, nullptr) << c.definitionId;
            current = c.definitionId;
        }
        // The table's coordinates are relative to the structure, so the site and the structure's
        // placement enter the test here.
        const ColumnCell cell = bound->plan->colossal->LocalToWorld(c.u, c.v);
        // The shift divides by 32 and rounds down, also below zero: x = 70 gives column 2 and x =
        // -33 gives column -2, where a plain division would give -1 and choose the neighbour.
        OwnedColumn column(cell.x >> 5, cell.z >> 5);
        // Takes the same coordinates as the column built above; the blocks are written into its
        // sections, which the hash then reads.
        bound->generator.GenerateColumn(cell.x >> 5, cell.z >> 5, column.sections);
        EXPECT_EQ(ColumnBlocksHash(column), c.hash) << c.definitionId << " " << c.what;
        // The structure is there: the same column without it differs.
        OwnedColumn bare(cell.x >> 5, cell.z >> 5);
        // A new generator with the same seed and no structure bound to it, so the terrain is the
        // same and a difference in the hash comes from the structure.
        WorldGenerator(kSeed).GenerateColumn(cell.x >> 5, cell.z >> 5, bare.sections);
        // Compared with the stored number and not with the first column's hash. Once the check
        // above has passed the two are equal, and when it has failed this one still tells whether
        // the stored value is just bare terrain.
        EXPECT_NE(ColumnBlocksHash(bare), c.hash) << c.definitionId << " " << c.what << " is carved";
    }
}

}  // namespace
