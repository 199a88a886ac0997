// The sculpt texts other players' items carry, received as sculpt names: the packed item
// they belong to and a text of at most 512 bytes.
#pragma once

#include <span>

#include "net/lan_queues.h"
#include "session/state/world_objects/compact_stack.h"

// Each record in order: the text (its announced length, at most 512 bytes) replaces the one
// the table has for the packed item, or joins the table while it holds fewer than 4096.
void ApplyReceivedSculptNames(SculptTextTable& table, std::span<const LanBytes<535>> records);
