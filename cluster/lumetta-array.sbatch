#!/bin/bash
# Stamps a list of videos with lumetta-cli as a Slurm job array. Every task takes its own part of
# the list (--shard auto) and leaves an output that an earlier run completed as it is
# (--skip-done), so resubmitting the same job after a failure or a lost node does only the rest.
#
#   LUMETTA_LIST=/shared/clips.txt LUMETTA_DEST=/shared/stamped \
#       sbatch --array=0-15 --cpus-per-task=4 cluster/lumetta-array.sbatch --text "Preview" --format mkv
#
# Settings come from the environment of sbatch (exported by default); anything after the
# script's name is passed on to lumetta-cli as it is.
#   LUMETTA_LIST    the list of videos, one path a line (required)
#   LUMETTA_DEST    the destination folder (required)
#   LUMETTA_REPORT  the JSON-lines report all tasks append to (default: LUMETTA_DEST/lumetta-report.jsonl);
#                   %a in it stands for the task's number, for one report per task
#   LUMETTA_CLI     the lumetta-cli program (default: lumetta-cli on the search path)
#
#SBATCH --job-name=lumetta
#SBATCH --cpus-per-task=2
#SBATCH --output=lumetta-%A_%a.out

set -euo pipefail

: "${LUMETTA_LIST:?set LUMETTA_LIST to the file that lists the videos, one path a line}"
: "${LUMETTA_DEST:?set LUMETTA_DEST to the destination folder}"
LUMETTA_REPORT=${LUMETTA_REPORT:-$LUMETTA_DEST/lumetta-report.jsonl}
LUMETTA_REPORT=${LUMETTA_REPORT//%a/${SLURM_ARRAY_TASK_ID:-0}}
LUMETTA_CLI=${LUMETTA_CLI:-lumetta-cli}

echo "lumetta: task ${SLURM_ARRAY_TASK_ID:-?} of ${SLURM_ARRAY_TASK_COUNT:-?} on $(hostname -s)"
exec "$LUMETTA_CLI" --from "$LUMETTA_LIST" --dest "$LUMETTA_DEST" --report "$LUMETTA_REPORT" \
    --shard auto --skip-done --jobs "${SLURM_CPUS_PER_TASK:-1}" "$@"
