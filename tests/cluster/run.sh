#!/bin/bash
# Runs the array job on a real one-node Slurm started here (munged, slurmctld and slurmd in the
# foreground, under a temporary configuration): a dozen clips over four tasks come out stamped
# exactly once, and after one task is killed mid-run a resubmission redoes only what it left.
#
#   run.sh BIN_DIR SOURCE_DIR      (exit 77: skipped)
set -uo pipefail

BIN=${1:?program folder}
SRC=${2:?source folder}
SCRIPT=$SRC/cluster/lumetta-array.sbatch
SKIP=77

skip() { echo "SKIPPED: $*"; exit $SKIP; }
fail() { echo "FAILED: $*"; show_logs; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "the test starts munged and the Slurm daemons, which needs root"
for tool in munged slurmctld slurmd sbatch squeue sinfo scancel runuser jq ffmpeg ffprobe; do
    command -v "$tool" > /dev/null || skip "$tool is not installed (scripts/deps.sh installs slurm-wlm, munge and jq)"
done
id munge > /dev/null 2>&1 || skip "there is no munge user (is the munge package installed?)"

TMP=$(mktemp -d /tmp/lumetta-cluster.XXXXXX)
chmod 755 "$TMP"
PIDS=()
# Only the daemons this script started, by their process ids.
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2> /dev/null; done
    [ -f "$TMP/munge/munged.pid" ] && kill "$(cat "$TMP/munge/munged.pid")" 2> /dev/null
    for pid in "${PIDS[@]}"; do wait "$pid" 2> /dev/null; done
    rm -rf "$TMP"
}
trap cleanup EXIT
show_logs() {
    for f in "$TMP"/slurmctld.log "$TMP"/slurmd.log "$TMP"/munged.out "$TMP"/logs/*; do
        [ -f "$f" ] && { echo "---- $f"; tail -n 20 "$f"; }
    done
}

# munge, with a key and a socket of its own.
mkdir -p "$TMP/munge"
dd if=/dev/urandom of="$TMP/munge/munge.key" bs=1024 count=1 status=none
chown -R munge:munge "$TMP/munge"
chmod 711 "$TMP/munge"
chmod 400 "$TMP/munge/munge.key"
runuser -u munge -- munged --foreground --force --key-file="$TMP/munge/munge.key" \
    --socket="$TMP/munge/munge.socket" --pid-file="$TMP/munge/munged.pid" \
    --log-file="$TMP/munge/munged.log" --seed-file="$TMP/munge/munged.seed" > "$TMP/munged.out" 2>&1 &
PIDS+=($!)

# Ports of our own, so another Slurm on this machine is left alone.
PORT=$((20000 + RANDOM % 20000))
HOST=$(hostname -s)
mkdir -p "$TMP/state" "$TMP/spool" "$TMP/logs"
export SLURM_CONF=$TMP/slurm.conf
cat > "$SLURM_CONF" << CONF
ClusterName=lumettatest
SlurmctldHost=$HOST
SlurmctldPort=$PORT
SlurmdPort=$((PORT + 1))
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$TMP/munge/munge.socket
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
KillWait=5
StateSaveLocation=$TMP/state
SlurmdSpoolDir=$TMP/spool
SlurmctldPidFile=$TMP/slurmctld.pid
SlurmdPidFile=$TMP/slurmd.pid
SlurmctldLogFile=$TMP/slurmctld.log
SlurmdLogFile=$TMP/slurmd.log
NodeName=$HOST CPUs=$(nproc) State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF

for i in $(seq 50); do [ -S "$TMP/munge/munge.socket" ] && break; sleep 0.1; done
[ -S "$TMP/munge/munge.socket" ] || { show_logs; skip "munged did not start"; }
slurmctld -D -i -f "$SLURM_CONF" > /dev/null 2>&1 &
PIDS+=($!)
slurmd -D -f "$SLURM_CONF" > /dev/null 2>&1 &
PIDS+=($!)
for i in $(seq 100); do
    [ "$(sinfo -h -N -o %t 2> /dev/null)" = "idle" ] && break
    sleep 0.2
done
[ "$(sinfo -h -N -o %t 2> /dev/null)" = "idle" ] || { show_logs; skip "Slurm did not start (node not idle)"; }
echo "Slurm is up on $HOST, port $PORT"

# A dozen tiny clips; clip05 (the second of task 1's three) is long enough to be caught running.
mkdir -p "$TMP/clips"
for i in $(seq -w 0 11); do
    size=64x48 seconds=0.5
    [ "$i" = 05 ] && size=320x240 seconds=12
    ffmpeg -nostdin -v error -f lavfi -i "testsrc=size=$size:rate=25:duration=$seconds" -pix_fmt yuv420p \
        "$TMP/clips/clip$i.mp4" || fail "cannot make the clips"
    echo "$TMP/clips/clip$i.mp4" >> "$TMP/list.txt"
done

# submit DEST [--wait]: the array's job id on standard output.
submit() {
    mkdir -p "$1"
    LUMETTA_LIST=$TMP/list.txt LUMETTA_DEST=$1 LUMETTA_CLI=$BIN/lumetta-cli \
        sbatch --parsable --array=0-3 --cpus-per-task=1 --output="$TMP/logs/%A_%a.out" ${2:-} \
        "$SCRIPT" --text "Lumetta test" --size 12
}
# The report with one line per input: the last line of each input wins.
merged() { jq -cs 'group_by(.input) | map(.[-1]) | .[]' "$1/lumetta-report.jsonl"; }
# Input names, one a line, sorted.
outputs() { (cd "$1" && ls -1 -- *.mkv 2> /dev/null | sort); }

# 1. The whole list over four tasks.
DEST=$TMP/out1
submit "$DEST" --wait > /dev/null || fail "the array job failed"
[ "$(outputs "$DEST" | wc -l)" -eq 12 ] || fail "expected 12 outputs, got: $(outputs "$DEST" | tr '\n' ' ')"
[ "$(jq -r .input "$DEST/lumetta-report.jsonl" | sort | uniq -d)" = "" ] || fail "a clip was stamped twice"
[ "$(merged "$DEST" | jq -r 'select(.status == "OK" and .reason == "") | .input' | wc -l)" -eq 12 ] \
    || fail "the merged report does not list every input OK: $(merged "$DEST")"
[ "$(ls -A "$DEST" | grep -c part)" -eq 0 ] || fail "temporary files were left"
echo "ok: 12 clips stamped exactly once by 4 tasks"

# 2. Task 1 is killed while it encodes clip05; its clip09 is never reached.
DEST=$TMP/out2
mkdir -p "$DEST"
submit "$DEST" --wait > "$TMP/job2" &
WAITER=$!
for i in $(seq 300); do
    compgen -G "$DEST/.clip05*part*" > /dev/null && break
    sleep 0.05
done
compgen -G "$DEST/.clip05*part*" > /dev/null || fail "clip05 was never seen being encoded"
JOB=$(head -n 1 "$TMP/job2")
scancel "${JOB}_1" || fail "scancel failed"
wait $WAITER
for i in $(seq 100); do [ -z "$(squeue -h -j "$JOB" 2> /dev/null)" ] && break; sleep 0.2; done
BEFORE=$(outputs "$DEST")
MISSING=$(comm -13 <(echo "$BEFORE") <(outputs "$TMP/out1"))
[ -n "$MISSING" ] || fail "the killed task left nothing to redo"
echo "$MISSING" | grep -q clip05 || fail "clip05 was finished although its task was killed"
declare -A INODE
for f in $BEFORE; do INODE[$f]=$(stat -c %i "$DEST/$f"); done
[ "$(ls -A "$DEST" | grep -c part)" -eq 0 ] || fail "the killed task left a temporary file"

# 3. The resubmission does only the rest.
LINES=$(wc -l < "$DEST/lumetta-report.jsonl")
submit "$DEST" --wait > /dev/null || fail "the resubmitted array job failed"
[ "$(outputs "$DEST")" = "$(outputs "$TMP/out1")" ] || fail "outputs missing after the resubmission"
for f in $BEFORE; do
    [ "$(stat -c %i "$DEST/$f")" = "${INODE[$f]}" ] || fail "$f was redone although it was complete"
done
REDONE=$(tail -n +"$((LINES + 1))" "$DEST/lumetta-report.jsonl" \
    | jq -r 'select(.status == "OK" and .reason == "") | .output' | xargs -n1 basename | sort)
[ "$REDONE" = "$MISSING" ] || fail "redone: $(echo $REDONE), missing were: $(echo $MISSING)"
[ "$(merged "$DEST" | jq -r 'select(.status == "OK") | .input' | wc -l)" -eq 12 ] \
    || fail "the merged report does not list every input OK: $(merged "$DEST")"
echo "ok: the killed task's $(echo "$MISSING" | wc -l) clips were redone, and only those"
exit 0
