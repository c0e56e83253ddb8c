# Shared by the web load scripts: sourced after `work`, `service_pid` and `nginx_pid` are set,
# with `bench` naming the script in messages. Stops what the script started when it exits.
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill -QUIT "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {  # wait_for FILE TEXT
  for _ in $(seq 1 500); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.02
  done
  echo "$bench: gave up waiting for \"$2\" in $1" >&2
  cat "$1" >&2
  return 1
}

free_port() {  # a loopback port that refuses connections, so nothing listens there now
  local port
  for _ in $(seq 1 100); do
    port=$(( 20000 + RANDOM % 40000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return 0; }
  done
  echo "$bench: no free port found" >&2
  return 1
}

# nginx serving $work/nginx/www on loopback, with marvolt.json among its files:
#   start_nginx WORKERS PORT ACCESS_LOG [CPUS]   (ACCESS_LOG: a path or off; CPUS: taskset list)
start_nginx() {
  mkdir -p "$work/nginx/www" "$work/nginx/logs" "$work/nginx/tmp"
  # nginx started by root serves from unprivileged workers: they must be able to reach the files.
  chmod 755 "$work" "$work/nginx" "$work/nginx/www"
  cat > "$work/nginx/nginx.conf" <<EOF
daemon off;
worker_processes $1;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log $3;
  client_body_temp_path $work/nginx/tmp/body;
  proxy_temp_path $work/nginx/tmp/proxy;
  fastcgi_temp_path $work/nginx/tmp/fastcgi;
  uwsgi_temp_path $work/nginx/tmp/uwsgi;
  scgi_temp_path $work/nginx/tmp/scgi;
  server { listen 127.0.0.1:$2; root $work/nginx/www; }
}
EOF
  local pin=()
  [ -n "${4:-}" ] && pin=(taskset -c "$4")
  "${pin[@]}" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -e "$work/nginx/logs/error.log" &
  nginx_pid=$!
  for _ in $(seq 1 250); do
    curl -sf "http://127.0.0.1:$2/marvolt.json" >/dev/null && return 0
    sleep 0.02
  done
  echo "$bench: nginx does not serve the files" >&2
  return 1
}

# The wrk script that posts one action log per request, each from one of $devices devices in
# turn, signed with $key at $ticks:   write_log_script FILE ACTION_BODY
write_log_script() {
  cat > "$1" <<LUA
wrk.method = "POST"
wrk.body = '$2'
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Time"] = "$ticks"
wrk.headers["x-api-key"] = "$key"
local requests, sent = {}, 0
init = function()
  for device = 1, $devices do
    wrk.headers["Device"] = "bench-device-" .. device
    requests[device] = wrk.format()
  end
  sent = math.random(1, $devices)
end
request = function()
  sent = sent % $devices + 1
  return requests[sent]
end
LUA
}
