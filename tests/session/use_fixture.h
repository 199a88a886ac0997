/*
 * Drives the use key's chain on a small world of one grass column, without running the rest of the
 * frame. A test registers items or pieces, places them, aims the camera, and runs a frame with or
 * without the key pressed; it then checks the blocks or the message texts. The session holds
 * pointers to the fixture's own registry, catalog and crops, so the fixture must not be copied or
 * moved once built.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "session/frame/game_session.h"
#include "session/frame/use/use_chain.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace use_testing {

inline constexpr std::int32_t kGroundY = 70;

// A session standing on grass (up to kGroundY) with a furniture catalog and crops of its
// own, a frame of 0.25 s and the use key's chain driven by hand.
struct UseSession {
    // These two are declared before the session because members are built in that order and the
    // session takes both in its constructor.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    game::ItemRegistry items;
    game::FurnitureCatalog furniture;
    game::CropBook crops;

    UseSession()
    {
        // The session keeps the addresses, so items, pieces and crops added after construction are
        // visible to it.
        session.items = &items;
        app.furniture = &furniture;
        app.farming = &crops;
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kGroundY ? blocks::kGrass : blocks::kAir;
        });
        // The block at kGroundY fills the height from 70 to 71, so 71 puts the body on top of it,
        // in the middle of cell 10, 10.
        session.player.playerBody.position = {10.5f, kGroundY + 1.0f, 10.5f};
        session.timing.frameDt = 0.25;
        session.timing.simDt = 0.25;
        session.rules.sleep = game::SleepRules{};
    }

    World& world() { return *session.world.world; }
    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world(), x, y, z, id); }
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) { return world().GetBlock(x, y, z); }

    std::uint16_t AddItem(game::ItemDefinition definition)
    {
        std::string message;
        return items.Register(definition, message);
    }

    // A furniture item whose piece has this use and size.
    std::uint16_t AddPiece(const std::string& id, game::FurnitureUse use, std::uint8_t width = 1,
                           std::uint8_t depth = 1, std::uint8_t height = 1)
    {
        // The item is registered first because its id ties the three parts of the catalog
        // together. The first call stores piece 0 and record 0, and the index then leads from the
        // item id to that record.
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        const std::uint16_t itemId = AddItem(item);
        game::FurniturePiece piece;
        piece.id = id;
        piece.name = id;
        piece.use = use;
        piece.width = width;
        piece.depth = depth;
        piece.height = height;
        piece.seatHeight = 0.5f;
        furniture.pieces.push_back(piece);
        game::FurnitureItem record;
        record.piece = static_cast<std::uint16_t>(furniture.pieces.size() - 1);
        record.item = itemId;
        furniture.items.push_back(record);
        // Has to follow the push, since the record's position is the new size minus one.
        furniture.itemIndex[itemId] = static_cast<std::uint32_t>(furniture.items.size() - 1);
        return itemId;
    }

    bool PlacePiece(std::uint16_t item, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t serviceMark = 0)
    {
        PlacedFurniture piece;
        piece.x = x;
        piece.y = y;
        piece.z = z;
        piece.item = item;
        piece.serviceMark = serviceMark;
        // The size comes from the catalog, so the item should be one that AddPiece returned.
        CopyFurnitureFootprint(furniture, item, piece);
        // The result tells whether the blocks were set; tests should assert it before aiming at
        // the piece.
        return world().SetPieceBlocks(piece, false);
    }

    void Hold(std::uint16_t item, std::uint16_t count = 5)
    {
        game::Inventory& inventory = session.character.hero.inventory;
        // Selects slot 0 as well as filling it, so the item is in the hand whatever was selected
        // before.
        inventory.selectedSlot = 0;
        inventory.slots[0].item = item;
        inventory.slots[0].count = count;
    }

    // The camera at the eye, looking at the point.
    void LookAt(const Vector3& point)
    {
        Camera& camera = session.player.camera;
        camera.position = EyePosition(session.player.playerBody);
        const Vector3 to = point - camera.position;
        // Yaw is 0 towards +z and a quarter turn towards +x. Pitch grows downwards: a point one
        // block ahead and one below the eye gives 45 degrees. The angles are measured from the
        // eye, so aim again after moving the body.
        camera.yaw = std::atan2(to.x, to.z);
        camera.pitch = std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z));
    }
    void LookAtCell(std::int32_t x, std::int32_t y, std::int32_t z, float up = 0.5f)
    {
        // Aims at the middle of the cell by default: cell 12, 71, 10 becomes the point 12.5, 71.5,
        // 10.5. Another `up` picks a lower or higher point.
        LookAt({static_cast<float>(x) + 0.5f, static_cast<float>(y) + up, static_cast<float>(z) + 0.5f});
    }

    // One frame of the chain; `use` presses the use key.
    void Frame(bool use = false, UseChainInput input = {})
    {
        // Starts from an empty input, so a press lasts a single frame and does not carry over to
        // the next call.
        session.hand.input = HandInput{};
        session.hand.input.placePressed = use;
        // Cleared so that the cooldown of an earlier hint does not carry into this frame.
        session.hand.hintCooldown = 0.0f;
        RunUseChainWithInput(session, input);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session.panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }
    bool Said(const std::string& text) const
    {
        // Matches the whole text, not a part of it. The fixture never clears the messages itself,
        // so one from an earlier frame can still match.
        for (const std::string& said : Texts())
            if (said == text) return true;
        return false;
    }
};

}  // namespace use_testing
