-- The plotting script with a heavier user function: a loop of 50 terms per point.
local args = arg[1] or "-5;5;100"
local a, b, c = args:match("([^;]*);([^;]*);([^;]*)")
local xmin, xmax, NbrPt = tonumber(a), tonumber(b), math.tointeger(tonumber(c))
local fmt = string.format

local function F(x)
  local s, t = 1.0, 1.0
  for k = 1, 50 do
    t = t * x / k
    if k % 2 == 0 then
      s = s + t
    else
      s = s - t
    end
  end
  return s
end

local T = 1
local dx = (xmax - xmin) / NbrPt
print("start")
for i = 0, NbrPt do
  local x = xmin + dx*i
  local Y = F(x)
  print(fmt("%+.5e", x) .. ";" .. fmt("%+.5e", Y))
end
print("end")
