#pragma once

#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

// One pose routine per emote row. Each adds its motion at (beat, weight) on top of the pose
// and then keeps the hands above the ground.

#define VELK_EMOTE_ROUTINE(name) void name(float beat, float weight, PoseState& state, ModelPose& pose)

// Dances.
VELK_EMOTE_ROUTINE(EmoteFiesta);
VELK_EMOTE_ROUTINE(EmoteRobot);
VELK_EMOTE_ROUTINE(EmoteManos);
VELK_EMOTE_ROUTINE(EmoteLunar);
VELK_EMOTE_ROUTINE(EmoteGallina);
VELK_EMOTE_ROUTINE(EmoteDisco);
VELK_EMOTE_ROUTINE(EmotePumpum);
VELK_EMOTE_ROUTINE(EmoteCangrejo);
VELK_EMOTE_ROUTINE(EmoteDab);
VELK_EMOTE_ROUTINE(EmoteMetal);
VELK_EMOTE_ROUTINE(EmoteConga);
VELK_EMOTE_ROUTINE(EmoteLimpia);
VELK_EMOTE_ROUTINE(EmoteVals);
VELK_EMOTE_ROUTINE(EmoteCosaco);
VELK_EMOTE_ROUTINE(EmoteGalope);
VELK_EMOTE_ROUTINE(EmoteOla);
VELK_EMOTE_ROUTINE(EmotePalmas);
VELK_EMOTE_ROUTINE(EmoteEspantapajaros);
VELK_EMOTE_ROUTINE(EmoteSacacorchos);
VELK_EMOTE_ROUTINE(EmoteEstrella);
VELK_EMOTE_ROUTINE(EmoteMarioneta);
VELK_EMOTE_ROUTINE(EmoteZapateado);

// Gestures and held poses.
VELK_EMOTE_ROUTINE(EmoteSaludo);
VELK_EMOTE_ROUTINE(EmoteReverencia);
VELK_EMOTE_ROUTINE(EmoteAplaudir);
VELK_EMOTE_ROUTINE(EmoteCarcajada);
VELK_EMOTE_ROUTINE(EmoteEncoger);
VELK_EMOTE_ROUTINE(EmoteSentarse);
VELK_EMOTE_ROUTINE(EmoteSenalar);
VELK_EMOTE_ROUTINE(EmoteMuerto);
VELK_EMOTE_ROUTINE(EmotePensar);
VELK_EMOTE_ROUTINE(EmoteVictoria);
VELK_EMOTE_ROUTINE(EmoteFacepalm);
VELK_EMOTE_ROUTINE(EmoteMilitar);
VELK_EMOTE_ROUTINE(EmoteBeso);
VELK_EMOTE_ROUTINE(EmoteFlex);
VELK_EMOTE_ROUTINE(EmoteVen);
VELK_EMOTE_ROUTINE(EmoteNono);

#undef VELK_EMOTE_ROUTINE
