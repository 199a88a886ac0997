#pragma once

#include <string_view>

#include "session/play/saving/save_context.h"
#include "session/state/saving/save_timers.h"

// Saving the session: the hero's character file, then world.json with the changed regions
// and the world's side files in their fixed order, the hero's players.json entry, and the
// world map.
//
// With `deferred` every write is queued for the disk writer and succeeds at once (its
// failure comes later through DiskWriter::TakeError); without it the files are written
// now. The world's files, the map included, are replaced together or not at all: the
// first one that fails stops the chain and every file of the world folder keeps its
// bytes until the next save. A world from a newer program gets nothing written. The
// status line then shows the reason for 2.5 s and the log "Guardar: <reason>", or both
// get "No se pudo guardar: <error>" (8 s). A world of the session's own folder that the opening
// stopped from being written (damaged, locked elsewhere, read-only) fails every save with
// the reason. When neither the hero nor the world is to be written, nothing is written and
// the status line stays as it was. Always logs "Guardado: <ms> ms en el hilo del juego".
// True when nothing failed.
bool SaveSession(SaveContext& context, std::string_view reason, bool deferred);

// The same through the session's own context, the falling columns landed first.
bool SaveSession(const SavingWorld& saving, std::string_view reason, bool deferred);

// After a write failed on the disk writer: the next save writes the map, and the regions
// and block facings of the World, whole.
void MarkMapForRewrite(SessionWorld& world);
void MarkWorldForRewrite(SessionWorld& world);

// True for the status line of a failed save ("No se pudo guardar..."), which the main
// menu or the server's log then shows.
bool IsSaveFailureText(std::string_view text);

