// One pose routine per emote row. Each adds its motion at (beat, weight) on top of the pose
// and then keeps the hands above the ground.
#pragma once

#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"

// Dances.
void EmoteFiesta(float beat, float weight, PoseState& state, ModelPose& pose);
// A dance gets a beat that keeps growing, because PlayEmoteLayer caps it for gestures alone: ten
// seconds at 120 BPM arrive as beat 20, past this row's figure of 8. Repeating is up to the
// routine.
void EmoteRobot(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteManos(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteLunar(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteGallina(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteDisco(float beat, float weight, PoseState& state, ModelPose& pose);
void EmotePumpum(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteCangrejo(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteDab(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteMetal(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteConga(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteLimpia(float beat, float weight, PoseState& state, ModelPose& pose);
// At the table's 90 BPM the 12-beat figure lasts 8 seconds.
void EmoteVals(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteCosaco(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteGalope(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteOla(float beat, float weight, PoseState& state, ModelPose& pose);
void EmotePalmas(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteEspantapajaros(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteSacacorchos(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteEstrella(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteMarioneta(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteZapateado(float beat, float weight, PoseState& state, ModelPose& pose);

// Gestures and held poses.
void EmoteSaludo(float beat, float weight, PoseState& state, ModelPose& pose);
// Lowers the body as well as bending it, by an amount taken from the rig, so long-fronted and
// low-bodied characters sink further.
void EmoteReverencia(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteAplaudir(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteCarcajada(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteEncoger(float beat, float weight, PoseState& state, ModelPose& pose);
// Has no ease-out of its own: the motion leaves only as the weight falls.
void EmoteSentarse(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteSenalar(float beat, float weight, PoseState& state, ModelPose& pose);
// Besides the part transforms this one changes pose.bodyPitch, tipping the character back by about
// 87 degrees, and it too ends by weight alone.
void EmoteMuerto(float beat, float weight, PoseState& state, ModelPose& pose);
void EmotePensar(float beat, float weight, PoseState& state, ModelPose& pose);
// Lifts body and feet together for one beat, so the feet leave the ground.
void EmoteVictoria(float beat, float weight, PoseState& state, ModelPose& pose);
// Its row is not among the offered ids, so it has no emote number and PlayEmoteLayer, which looks
// rows up in the dance list, does not reach it.
void EmoteFacepalm(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteMilitar(float beat, float weight, PoseState& state, ModelPose& pose);
// Blends two hand targets, at the mouth and thrown out, by the beat.
void EmoteBeso(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteFlex(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteVen(float beat, float weight, PoseState& state, ModelPose& pose);
void EmoteNono(float beat, float weight, PoseState& state, ModelPose& pose);
