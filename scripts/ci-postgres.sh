# Sourced by scripts/test.sh (and .ci/run): starts a throw-away PostgreSQL cluster on a loopback
# port and exports MARVOLT_TEST_POSTGRES_URL for the storage tests. Without PostgreSQL those
# tests skip, or fail where MARVOLT_REQUIRE_ALL=1 (CI).
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -n "$pg_bin" ] && [ -x "$pg_bin/initdb" ]; then
  pg_dir=$(mktemp -d /tmp/marvolt-pg.XXXXXX)
  chown postgres "$pg_dir" 2>/dev/null || true
  run_pg() { if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi; }
  # A port free when looked at may be taken before the server binds it (by another run starting
  # beside this one): the start is tried on the next free port, a few times.
  pg_started=0
  pg_port=55431
  if run_pg "'$pg_bin/initdb' -D '$pg_dir/data' -A trust -U marvolt >/dev/null"; then
    for _ in 1 2 3 4 5; do
      pg_port=$((pg_port + 1))
      while ss -ltn 2>/dev/null | grep -q "127.0.0.1:$pg_port "; do pg_port=$((pg_port + 1)); done
      if run_pg "'$pg_bin/pg_ctl' -D '$pg_dir/data' -o '-p $pg_port -k $pg_dir -c listen_addresses=127.0.0.1' -l '$pg_dir/log' -w start >/dev/null"; then
        pg_started=1
        break
      fi
    done
  fi
  if [ "$pg_started" -eq 1 ]; then
    run_pg "'$pg_bin/createdb' -h 127.0.0.1 -p $pg_port -U marvolt marvolt_test" || true
    export MARVOLT_TEST_POSTGRES_URL="postgres://marvolt@127.0.0.1:$pg_port/marvolt_test"
    trap "run_pg \"'$pg_bin/pg_ctl' -D '$pg_dir/data' -m fast stop >/dev/null\" || true" EXIT
    echo "ci: PostgreSQL test server on 127.0.0.1:$pg_port"
  else
    echo "ci: PostgreSQL could not be started; its tests will skip (fail under MARVOLT_REQUIRE_ALL=1)"
  fi
fi
