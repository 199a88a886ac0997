// A host's guard of its door: how often each address may ask to join, the refusals that
// make the host deaf to it for a while, and the secret the join challenges are made from.
#pragma once

struct LanJoinGuard {};
