#pragma once

struct AME_INST;

// Each gives a fresh instance what its id has beyond the common defaults: values, an extra record, and the parameters
// that it accepts.

void InitFilterAInst(int id, AME_INST& inst);
void InitWarpAInst(int id, AME_INST& inst);
void InitMergeAInst(int id, AME_INST& inst);
